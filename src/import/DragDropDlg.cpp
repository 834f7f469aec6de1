#include "import/DragDropDlg.h"

#include "controls/PathLabel.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

CDragDrop::CDragDrop(QWidget* parent, const QString& workbookPath)
    : CBaseDialog(parent), m_path(workbookPath) {
    setWindowTitle(QStringLiteral("Simplex or Duplex?"));
    auto* layout = new QVBoxLayout(this);
    // The workbook's path, as long as its folders make it, shortened in its middle where the
    // dialog is narrower, and whole under the mouse.
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("File:"), this));
    auto* path = new CPathLabel(QSize(240, fontMetrics().height() + 2), this);
    path->setText(QDir::toNativeSeparators(workbookPath));
    SetControlId(path, kPathId);
    file->addWidget(path, 1);
    layout->addLayout(file);
    layout->addWidget(new QLabel(QStringLiteral("You drag and drop a file for conversion. Here "
                                                "you can control what type of Copy B is "
                                                "generated."),
                                 this));
    auto* grid = new QGridLayout;
    const auto note = [this](const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setWordWrap(true);
        return label;
    };
    grid->addWidget(AddButton(kHaruSimplexId, QStringLiteral("Simplex, LibHaru"),
                              QStringLiteral("haru"), QStringLiteral("simplex")),
                    0, 0);
    grid->addWidget(note("Simplex forms using Haru Library; faster, smaller yet high resolution "
                         "PDFs."),
                    1, 0);
    grid->addWidget(AddButton(kHaruDuplexId, QStringLiteral("Duplex, LibHaru"),
                              QStringLiteral("haru"), QStringLiteral("duplex")),
                    0, 1);
    grid->addWidget(note("Duplex forms using Haru Library; faster, smaller yet high resolution "
                         "PDFs."),
                    1, 1);
    grid->addWidget(AddButton(kCancelId, QStringLiteral("Cancel"), QString(), QString()), 2, 1);
    grid->addWidget(note("Stop the train!"), 3, 1);
    // The PDF-printer choices exist but are neither shown nor reachable.
    for (const auto& [id, caption, sides] :
         {std::tuple{kPrinterSimplexId, "Simplex", "simplex"},
          std::tuple{kPrinterDuplexId, "Duplex", "duplex"}}) {
        QPushButton* button = AddButton(id, QString::fromLatin1(caption), QStringLiteral("pdf995"),
                                        QString::fromLatin1(sides));
        button->setEnabled(false);
        button->setVisible(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    layout->addLayout(grid);
}

QPushButton* CDragDrop::AddButton(int id, const QString& caption, const QString& engine,
                                  const QString& sides) {
    auto* button = new QPushButton(caption, this);
    button->setMinimumSize(220, 70);
    SetControlId(button, id);
    StyleButton(button);
    m_buttons.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, engine, sides] {
        m_engine = engine;
        m_sides = sides;
        accept();
    });
    return button;
}

QPushButton* CDragDrop::Button(int id) const {
    for (QPushButton* button : m_buttons)
        if (ControlId(button) == id)
            return button;
    return nullptr;
}
