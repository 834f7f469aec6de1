#include "forms/SimplexOrDuplexDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSimplexOrDuplexDlg::CSimplexOrDuplexDlg(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Simplex or Duplex PDF?"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Simplex: one Copy B per page.\n"
                                                "Duplex: a mailing-address page before each "
                                                "Copy B page."),
                                 this));
    auto* buttons = new QHBoxLayout;
    m_simplex = new QPushButton(QStringLiteral("Simplex"), this);
    m_duplex = new QPushButton(QStringLiteral("Duplex"), this);
    SetControlId(m_simplex, kSimplexId);
    SetControlId(m_duplex, kDuplexId);
    StyleButton(m_simplex);
    StyleButton(m_duplex);
    buttons->addWidget(m_simplex);
    buttons->addWidget(m_duplex);
    layout->addLayout(buttons);
    connect(m_simplex, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("simplex")); });
    connect(m_duplex, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("duplex")); });
}

void CSimplexOrDuplexDlg::Answer(const QString& choice) {
    m_choice = choice;
    accept();
}
