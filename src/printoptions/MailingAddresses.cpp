#include "printoptions/MailingAddresses.h"

#include "controls/HotEdit.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintOptionsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

constexpr const char* kAddressLabel = "Payer Name\r\nAddress\r\nCity, State  ZIP";

QString LabelText(const char* text) {
    return QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

// Wide enough for any offset ("-10.00") and no wider: the dialog fits a small screen.
void FitToOffsets(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    // The edit keeps two pixels clear at either side of its text.
    const QSize text(edit->fontMetrics().horizontalAdvance(QStringLiteral("-10.00")) + 4 +
                         margins.left() + margins.right(),
                     edit->sizeHint().height());
    edit->setFixedWidth(
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
}

// Wraps to the width of the controls beside it.
QLabel* Instructions(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// One grid row per block: its label, then a "left =" and a "top =" edit (ids and edits two a
// row, in that order). A message names each edit by its group, its block's lines and its side
// ("Generic Envelopes: TIN's, left").
template <size_t Rows>
void AddOffsetRows(QGroupBox* group, QGridLayout* grid, const char* const (&rows)[Rows],
                   const int (&ids)[Rows * 2], QLineEdit* (&edits)[Rows * 2],
                   std::vector<StoredTextBox>& stored) {
    for (int row = 0; row < static_cast<int>(Rows); ++row) {
        grid->addWidget(new QLabel(LabelText(rows[row]), group), row, 0);
        for (int k = 0; k < 2; ++k) {
            const char* side = k == 0 ? "left =" : "top =";
            QLineEdit*& edit = edits[row * 2 + k];
            edit = new CHotEdit(group);
            SetControlId(edit, ids[row * 2 + k]);
            FitToOffsets(edit);
            grid->addWidget(new QLabel(QString::fromLatin1(side), group), row, 1 + 2 * k);
            grid->addWidget(edit, row, 2 + 2 * k);
            stored.push_back(
                {edit, QStringLiteral("%1: %2, %3")
                           .arg(group->title(),
                                LabelText(rows[row]).replace(u'\n', QStringLiteral(" / ")),
                                OffsetCaption(side))});
        }
    }
}

// The group's instructions below its rows, then its Save and Reset buttons at the right.
void AddGroupFoot(QGridLayout* grid, QLabel* instructions, QPushButton* save,
                  QPushButton* reset) {
    const int row = grid->rowCount();
    grid->addWidget(instructions, row, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(reset);
    grid->addLayout(buttons, row + 1, 0, 1, 5);
}

void Put(QLineEdit* const* edits, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        edits[i]->setText(platform::FromWin1252(texts[i]));
}

std::vector<std::string> Take(QLineEdit* const* edits, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(platform::ToWin1252(edits[i]->text()));
    return texts;
}

void Report(bool saved, const QString& error) {
    if (!saved)
        platform::ShowError(QStringLiteral("The mailing-address positions could not be saved: ") +
                            error);
}

} // namespace

CMailingAddresses::CMailingAddresses(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Adjust Mailing Addresses"));
    auto* layout = new QHBoxLayout(this);

    auto* generic = new QGroupBox(QStringLiteral("Generic Envelopes"), this);
    SetControlId(generic, 5464);
    auto* genericGrid = new QGridLayout(generic);
    const char* genericRows[3] = {kAddressLabel, "TIN's",
                                  "Payee Name\r\nAddress\r\nCity, State  ZIP"};
    const int genericIds[6] = {5456, 5457, 5460, 5461, 1005, 1006};
    AddOffsetRows(generic, genericGrid, genericRows, genericIds, m_generic, m_storedGeneric);
    auto* saveGeneric = Button(QString(), 5458, generic);
    auto* resetGeneric = Button(QStringLiteral("Reset"), 5459, generic);
    AddGroupFoot(genericGrid,
                 Instructions(QStringLiteral("Here the mailing addresses and masked TINs are "
                                             "printed on the front side along with the form "
                                             "itself."),
                              generic),
                 saveGeneric, resetGeneric);

    auto* duplex = new QGroupBox(QStringLiteral("Duplex Envelopes"), this);
    SetControlId(duplex, 5465);
    auto* duplexGrid = new QGridLayout(duplex);
    const int duplexIds[4] = {5452, 5453, 1003, 1004};
    const char* duplexRows[2] = {kAddressLabel, "Payee Name\r\nAddress\r\nCity, State  ZIP"};
    AddOffsetRows(duplex, duplexGrid, duplexRows, duplexIds, m_duplex, m_storedDuplex);
    auto* saveDuplex = Button(QString(), 5454, duplex);
    auto* resetDuplex = Button(QStringLiteral("Reset"), 5455, duplex);
    AddGroupFoot(duplexGrid,
                 Instructions(QStringLiteral("Here the mailing addresses are printed on the back "
                                             "side of the sheet of paper.  Adjust the position "
                                             "of the payer and payee mailing addresses so that "
                                             "they line up perfectly."),
                              duplex),
                 saveDuplex, resetDuplex);

    auto* left = new QVBoxLayout;
    left->addWidget(generic);
    left->addWidget(Instructions(QStringLiteral("The above offsets are for tri-fold envelopes.  "
                                                "Bi-fold envelopes use the offsets 0.90, 1.95, "
                                                "2.90 respectively."),
                                 this));
    left->addStretch();
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(duplex);
    right->addStretch();
    auto* ok = Button(QStringLiteral("OK"), 1, this);
    ok->setDefault(true);
    right->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(right);

    StyleSaveButton(saveGeneric);
    StyleButton(resetGeneric);
    StyleSaveButton(saveDuplex);
    StyleButton(resetDuplex);
    StyleButton(ok);
    connect(saveGeneric, &QPushButton::clicked, this, &CMailingAddresses::SaveGenericPositions);
    connect(resetGeneric, &QPushButton::clicked, this, &CMailingAddresses::ResetGenericPositions);
    connect(saveDuplex, &QPushButton::clicked, this, &CMailingAddresses::SaveDuplexPositions);
    connect(resetDuplex, &QPushButton::clicked, this, &CMailingAddresses::ResetDuplexPositions);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    LoadGenericPositions();
    LoadDuplexPositions();
}

void CMailingAddresses::LoadGenericPositions() {
    Put(m_generic, ::LoadGenericPositions());
}

void CMailingAddresses::LoadDuplexPositions() {
    Put(m_duplex, ::LoadDuplexPositions());
}

void CMailingAddresses::SaveGenericPositions() {
    if (!TextsHeldOrRefuse(m_storedGeneric, windowTitle()))
        return;
    QString error;
    Report(::SaveGenericPositions(Take(m_generic, 6), &error), error);
}

void CMailingAddresses::SaveDuplexPositions() {
    if (!TextsHeldOrRefuse(m_storedDuplex, windowTitle()))
        return;
    QString error;
    Report(::SaveDuplexPositions(Take(m_duplex, 4), &error), error);
}

void CMailingAddresses::ResetGenericPositions() {
    Put(m_generic, DefaultGenericPositions());
}

void CMailingAddresses::ResetDuplexPositions() {
    Put(m_duplex, DefaultDuplexPositions());
}

bool CMailingAddresses::UpdateData(bool save) {
    if (save) {
        std::vector<StoredTextBox> both = m_storedGeneric;
        both.insert(both.end(), m_storedDuplex.begin(), m_storedDuplex.end());
        if (!TextsHeldOrRefuse(both, windowTitle()))
            return false;
        SaveGenericPositions();
        SaveDuplexPositions();
    }
    return true;
}
