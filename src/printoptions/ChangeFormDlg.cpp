#include "printoptions/ChangeFormDlg.h"

#include "dialogkit/EditBoxControls.h"
#include "formdefs/FormDefinition.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "print/PaperModule.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintOptionsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::vector<std::string> LoadFaceOffsetTexts(const FaceOffsetsDef& form) {
    // The copy's own reading of the file, so the dialog shows the rows the faces print at.
    for (const FormDefinition* definition : AllFormDefinitions())
        if (definition->printOptions && definition->printOptions->faceOffsets == &form)
            return ReadFaceRowTexts(*definition);
    std::vector<std::string> texts;
    for (const OffsetDef& offset : form.offsets)
        texts.push_back(offset.defaultText);
    return texts;
}

CChangeFormDlg::CChangeFormDlg(const FaceOffsetsDef& form, QWidget* parent)
    : CBaseDialog(parent), m_form(form) {
    setWindowTitle(QStringLiteral("Change Form"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    SetControlId(title, 2411);
    StyleCaptionStatic(title, QString::fromLatin1(form.title));
    layout->addWidget(title);
    layout->addWidget(new QLabel(QString::fromLatin1(form.label), this));
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < form.offsets.size(); ++i) {
        auto* edit = new QLineEdit(this);
        SetControlId(edit, form.offsets[i].editId);
        grid->addWidget(new QLabel(QString::fromLatin1(form.offsets[i].label), this),
                        static_cast<int>(i), 0);
        grid->addWidget(edit, static_cast<int>(i), 1);
        m_edits.push_back(edit);
        m_stored.push_back({edit, OffsetCaption(form.offsets[i].label)});
    }
    layout->addLayout(grid);
    auto* save = new QPushButton(this);
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(save, 1166);
    SetControlId(reset, 1167);
    SetControlId(ok, 1);
    StyleSaveButton(save);
    StyleButton(reset);
    StyleButton(ok);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &CChangeFormDlg::OnSaveOffsets);
    connect(reset, &QPushButton::clicked, this, &CChangeFormDlg::OnResetOffsets);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const std::vector<std::string> texts = LoadFaceOffsetTexts(form);
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(platform::FromWin1252(texts[i]));
}

void CChangeFormDlg::OnSaveOffsets() {
    if (!TextsHeldOrRefuse(m_stored, windowTitle()))
        return;
    std::vector<std::string> lines;
    for (const QLineEdit* edit : m_edits)
        lines.push_back(platform::ToWin1252(edit->text()));
    QString error;
    if (!WriteOffsetLines(QString::fromLatin1(m_form.file), lines, &error))
        platform::ShowError(QStringLiteral("The offsets could not be saved: ") + error);
}

void CChangeFormDlg::OnResetOffsets() {
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(QString::fromLatin1(m_form.offsets[i].defaultText));
}

#define PW_DEFINE_CHANGE_FORM_DIALOG(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,      \
                                     ChangeForm, ...)                                              \
    PW_IF_NAMED(ChangeForm)(                                                                       \
        CPrintTable##Print##ChangeForm##Dlg::CPrintTable##Print##ChangeForm##Dlg(QWidget* parent)  \
        : CChangeFormDlg(*GetFormDefinition(FormId::Id).printOptions->faceOffsets, parent) {})
PW_FORM_LIST(PW_DEFINE_CHANGE_FORM_DIALOG)
#undef PW_DEFINE_CHANGE_FORM_DIALOG
