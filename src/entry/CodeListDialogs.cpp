#include "entry/CodeListDialogs.h"

#include "dialogkit/BaseDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// clang-format off
const CodeListRow k1099BRows[] = {
    {"A", "Short-term transaction for which the cost or other basis is being reported to the IRS.",
     "Short-term transaction for\r\nwhich the cost or other basis\r\nis being reported to the IRS."},
    {"B", "Short-term transaction for which the cost or other basis is not being reported to the IRS.",
     "Short-term transaction for\r\nwhich the cost or other basis\r\nis not being reported to the IRS."},
    {"D", "Long-term transaction for which the cost or other basis is being reported to the IRS.",
     "Long-term transaction for\r\nwhich the cost or other basis\r\nis being reported to the IRS."},
    {"E", "Long-term transaction for which the cost or other basis is not being reported to the IRS.",
     "Long-term transaction for\r\nwhich the cost or other basis\r\nis not being reported to the IRS."},
    {"X", "Transaction if you cannot determine whether the recipient should check Box B or Box E on Form 8949 because the holding period is unknown.",
     "Transaction if you cannot\r\ndetermine whether the recipient\r\nshould check Box B or Box E on\r\nForm 8949 because the holding\r\nperiod is unknown."},
};

const CodeListRow k1099RRows[] = {
    {"1", "1  Early distribution, no known exception (in most cases, under age 59 1/2).", nullptr},
    {"2", "2  Early distribution, exception applies (under age 59 1/2).", nullptr},
    {"3", "3  Disability.", nullptr},
    {"4", "4  Death.", nullptr},
    {"5", "5  Prohibited transaction.", nullptr},
    {"6", "6  Section 1035 exchange (a tax-free exchange of life insurance, annuity, qualified long-term care insurance, or endowment contracts).", nullptr},
    {"7", "7  Normal distribution.", nullptr},
    {"8", "8  Excess contributions plus earnings/excess deferrals (and/or earnings) taxable in 2010", nullptr},
    {"9", "9  Cost of current life insurance protection.", nullptr},
    {"A", "A  May be eligible for 10-year tax options (see Form 4972).", nullptr},
    {"B", "B  Designated Roth account distribution.", nullptr},
    {"D", "D  Excess contributions plus earnings/excess deferrals taxable in 2008", nullptr},
    {"E", "E  Distributions under Employee Plans Compliance Resolution System (EPCRS)", nullptr},
    {"F", "F  Charitable gify annuity.", nullptr},
    {"G", "G  Direct rollover of a distribution (other than a designated Roth account distribution) to a qualified plan, a section 403(b) plan, a governmental section 457(b) plan, or an IRA.", nullptr},
    {"H", "H  Direct rollover of a designated Roth account distribution to a Roth IRA.", nullptr},
    {"J", "J  Early distribution from a Roth IRA, no known exception (in most cases, under age 59 1/2).", nullptr},
    {"L", "L  Loans treated as distributions.", nullptr},
    {"N", "N  Recharacterized IRA contribution made for 2010 and recharacterized in 2010.", nullptr},
    {"P", "P  Excess contributions plus earnings/excess deferrals taxable in 2009.", nullptr},
    {"Q", "Q  Qualified distribution from a Roth IRA.", nullptr},
    {"R", "R  Recharacterized IRA contribution made for 2009 and recharacterized in 2010.", nullptr},
    {"S", "S  Early distribution from a SIMPLE IRA in first 2 years, no known exception (under age 59 1/2)", nullptr},
    {"T", "T  Roth IRA distribution, exception applies.", nullptr},
    {"U", "U  Dividend distribution from ESOP under sec. 404(k).", nullptr},
    {"W", "W  Charges or payments for purchasing qualified long-term care insurance contracts under combined arrangements.", nullptr},
};

const CodeListRow k1099SARows[] = {
    {"1", "1  Normal distribution", nullptr},
    {"2", "2  Excess contributions", nullptr},
    {"3", "3  Disability", nullptr},
    {"4", "4  Death distribution other than code 6", nullptr},
    {"5", "5  Prohibited transaction", nullptr},
    {"6", "6  Death distribution after year of death to a nonspouse beneficiary", nullptr},
};
// clang-format on

const char* const kDistributionPrompt = "These codes identify the distribution you received. "
                                        "Select the applicable code to indicate the type of "
                                        "payment.";

const CodeListSpec k1099BSpec = {817,
                                 "1099-B Applicable check box of Form 8949",
                                 "Enter one of the following:",
                                 5303,
                                 471,
                                 135,
                                 {7, 14, 319, 16},
                                 {7, 31, 453, 59},
                                 {211, 103, 50, 22},
                                 k1099BRows};
const CodeListSpec k1099RSpec = {629,
                                 "1099-R Distribution Codes",
                                 kDistributionPrompt,
                                 4769,
                                 333,
                                 246,
                                 {7, 14, 319, 16},
                                 {7, 34, 319, 168},
                                 {142, 217, 50, 22},
                                 k1099RRows};
const CodeListSpec k1099SASpec = {584,
                                  "1099-SA Distribution Codes",
                                  kDistributionPrompt,
                                  1909,
                                  241,
                                  136,
                                  {7, 14, 226, 16},
                                  {7, 34, 227, 66},
                                  {96, 107, 50, 22},
                                  k1099SARows};
const CodeListSpec kMerchantSpec = {
    644,
    "Merchant Category Code",
    "This list of Merchant Category Codes (MCC) is provided in Rev. Proc. 2004-42.",
    4900,
    458,
    321,
    {9, 14, 253, 8},
    {7, 24, 444, 266},
    {205, 300, 50, 14},
    {}};

const CodeListSpec& MerchantSpec() {
    static const CodeListSpec def = [] {
        CodeListSpec s = kMerchantSpec;
        s.rows = MerchantCodeRows();
        return s;
    }();
    return def;
}

int Scaled(int units, double factor) {
    return static_cast<int>(std::lround(units * factor));
}

} // namespace

void PlaceInDialogUnits(QWidget* control, int x, int y, int width, int height) {
    // The dialog font's units: 1.5 pixels across, 1.625 pixels down.
    control->setGeometry(Scaled(x, 1.5), Scaled(y, 1.625), Scaled(width, 1.5),
                         Scaled(height, 1.625));
}

void UseDialogUnitFont(QWidget* dialog) {
    QFont font = dialog->font();
    font.setPixelSize(11);
    dialog->setFont(font);
}

void FitLabel(QLabel* label) {
    label->setWordWrap(true);
    const QRect place = label->geometry();
    auto fits = [&] { return label->heightForWidth(place.width()) <= place.height(); };
    QFont font = label->font();
    while (!fits() && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    if (!fits())
        label->setFixedHeight(label->heightForWidth(place.width()));
}

CMultiLineListBox::CMultiLineListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CMultiLineListBox::AddItem(const QString& text, unsigned itemData, int position) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, itemData);
    insertItem(position, item);
}

int CMultiLineListBox::RemoveItem(int position) {
    if (position < 0 || position >= count())
        return -1;
    delete takeItem(position);
    return count();
}

CCodeListDialog::CCodeListDialog(const CodeListSpec& def, QWidget* parent)
    : QDialog(parent), m_spec(def) {
    setWindowTitle(QString::fromUtf8(def.caption));
    UseDialogUnitFont(this);
    setFixedSize(Scaled(def.width, 1.5), Scaled(def.height, 1.625));
    auto* prompt = new QLabel(QString::fromUtf8(def.prompt), this);
    PlaceInDialogUnits(prompt, def.promptRect[0], def.promptRect[1], def.promptRect[2],
                       def.promptRect[3]);
    FitLabel(prompt);
    m_list = new CMultiLineListBox(this);
    SetControlId(m_list, def.listId);
    PlaceInDialogUnits(m_list, def.listRect[0], def.listRect[1], def.listRect[2],
                       def.listRect[3]);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    PlaceInDialogUnits(m_ok, def.okRect[0], def.okRect[1], def.okRect[2], def.okRect[3]);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    int position = 0;
    for (const CodeListRow& row : def.rows)
        m_list->AddItem(QString::fromUtf8(row.line), 0, position++);
}

void CCodeListDialog::accept() {
    const int chosen = m_list->currentRow();
    if (chosen >= 0 && chosen < static_cast<int>(m_spec.rows.size()) &&
        m_list->item(chosen)->isSelected())
        TakeRow(m_spec.rows[static_cast<size_t>(chosen)]);
    QDialog::accept();
}

void CCodeListDialog::TakeRow(const CodeListRow& row) {
    m_code = QString::fromUtf8(row.code);
}

CHelp1099BCode::CHelp1099BCode(QWidget* parent) : CCodeListDialog(k1099BSpec, parent) {}

void CHelp1099BCode::TakeRow(const CodeListRow& row) {
    CCodeListDialog::TakeRow(row);
    m_description = QString::fromUtf8(row.description);
}

CHelp1099RCode::CHelp1099RCode(QWidget* parent) : CCodeListDialog(k1099RSpec, parent) {}

CHelp1099SACode::CHelp1099SACode(QWidget* parent) : CCodeListDialog(k1099SASpec, parent) {}

CMerchantCode::CMerchantCode(QWidget* parent) : CCodeListDialog(MerchantSpec(), parent) {
    auto* label = new QLabel(QStringLiteral("Code Selected:"), this);
    PlaceInDialogUnits(label, 303, 13, 50, 8);
    FitLabel(label);
    m_edit = new QLineEdit(this);
    SetControlId(m_edit, kCodeEditId);
    PlaceInDialogUnits(m_edit, 356, 11, 40, 12);
    connect(List(), &QListWidget::itemSelectionChanged, this, &CMerchantCode::OnSelectCode);
}

void CMerchantCode::OnSelectCode() {
    const auto chosen = List()->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString code = chosen.first()->text().left(4);
    SetCode(code);
    m_edit->setText(code);
}

void CMerchantCode::accept() {
    // The code is the one of the last choice; the box is not read back.
    QDialog::accept();
}
