#include "app/AboutDlg.h"

#include "dialogkit/AppIcon.h"
#include "controls/Label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Us..."));
    setWindowIcon(AppIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(AppIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);

    auto* text = new QVBoxLayout;
    m_product = new CLabel(this);
    m_product->setText(QStringLiteral("Tallyrex"));
    m_product->SetFontBold(true);
    text->addWidget(m_product);
    text->addWidget(new QLabel(QStringLiteral("Version 20.03"), this));
    text->addWidget(new QLabel(QStringLiteral("Updated September 11, 2025."), this));
    auto* notice = new QLabel(QStringLiteral("Copyright (C) Osrand. All rights reserved.\n"
                                             "Forms are printed and filed at the user's own "
                                             "responsibility.\n"
                                             "Check every return before you file it."),
                              this);
    text->addWidget(notice);
    auto* warning1 = new QLabel(QStringLiteral("Warning: this computer program is protected by "
                                               "copyright law and international treaties."),
                                this);
    warning1->setWordWrap(true);
    auto* warning2 = new QLabel(QStringLiteral("Unauthorized reproduction or distribution of this "
                                               "program, or any portion of it, is prohibited."),
                                this);
    warning2->setWordWrap(true);
    text->addWidget(warning1);
    text->addWidget(warning2);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    text->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(text);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}
