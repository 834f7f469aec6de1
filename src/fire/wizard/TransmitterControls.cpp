#include "fire/wizard/TransmitterControls.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "controls/HotEdit.h"
#include "dialogkit/BaseDialog.h"
#include "dialogkit/EditBoxControls.h"
#include "fire/wizard/FireWizardTable.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QValidator>

namespace ids = fire_wizard_ids;

namespace {

// Every letter typed becomes a capital, as the transmitter edits have always done.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

constexpr int kIdentifierDigits = 9;

// An identifier takes the digits of what is typed or pasted: dashes and blanks are dropped
// ("36-4567890" is 364567890), and more than nine digits are refused.
class IdentifierValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        QString digits;
        int newPosition = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == u'-' || c.isSpace())
                continue;
            if (!c.isDigit() || c.unicode() > 0x7F)
                return Invalid;
            digits += c;
            if (i < position)
                ++newPosition;
        }
        m_tooLong = digits.size() > kIdentifierDigits;
        if (m_tooLong)
            return Invalid;
        input = digits;
        position = newPosition;
        return Acceptable;
    }
    bool TooLong() const { return m_tooLong; }

private:
    mutable bool m_tooLong = false;
};

QLineEdit* MakeIdentifierEdit(QWidget* parent, int id) {
    auto* edit = new CHotEdit(parent);
    SetControlId(edit, id);
    auto* validator = new IdentifierValidator(edit);
    edit->setValidator(validator);
    edit->setAlignment(Qt::AlignCenter);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [validator] {
        if (validator->TooLong())
            platform::Ui().ShowMessage(
                QStringLiteral("The transmitter EIN has nine digits. The text typed or pasted "
                               "holds more, so it was not taken."),
                QStringLiteral("Transmitter EIN"), platform::MessageButtons::Ok,
                platform::MessageIcon::Warning);
    });
    return edit;
}

QLineEdit* MakeEdit(QWidget* parent, int id, int limit, bool centred = false) {
    auto* edit = new CHotEdit(parent);
    SetControlId(edit, id);
    edit->setMaxLength(limit);
    edit->setValidator(new UpperCaseValidator(edit));
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QComboBox* MakeCombo(QWidget* parent, int id, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    SetControlId(combo, id);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

QStringList NoYes() {
    return {QStringLiteral("No"), QStringLiteral("Yes")};
}

QLabel* MakeRequired(QWidget* parent, int id) {
    auto* label = new QLabel(QStringLiteral("(Required)"), parent);
    SetControlId(label, id);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, QColor(1, 91, 154));
    label->setPalette(colours);
    label->setProperty("ownColours", true);
    return label;
}

void SetEditText(QLineEdit* edit, const std::string& text) {
    const QString value = platform::FromWin1252(text);
    // A longer text than the limit (a hand-edited file) is kept, not cut.
    if (value.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(value.size()));
    edit->setText(value);
}

std::string EditText(const QLineEdit* edit) {
    return platform::ToWin1252(edit->text());
}

void AddRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* control,
            QWidget* extra = nullptr) {
    auto* text = new QLabel(label, grid->parentWidget());
    grid->addWidget(control, row, column);
    grid->addWidget(text, row, column + 1);
    if (extra)
        grid->addWidget(extra, row, column + 2);
}

} // namespace

QGroupBox* TransmitterControls::Build(QWidget* parent, QAbstractButton* saveButton) {
    auto* group = new QGroupBox(QStringLiteral("Transmitter Record"), parent);
    auto* grid = new QGridLayout(group);
    // Rows close together, so that the wizard's columns fit a screen 768 pixels high.
    grid->setVerticalSpacing(2);
    QStringList years;
    for (int i = 0; i < kPaymentYearChoices; ++i)
        years << PaymentYearChoice(i);
    paymentYear = MakeCombo(group, ids::kPaymentYear, years);
    QObject::connect(paymentYear, &QComboBox::currentIndexChanged, group,
                     [this](int index) { OnPaymentYearPicked(index); });
    priorYear = MakeCombo(group, ids::kPriorYear, NoYes());
    ein = MakeIdentifierEdit(group, ids::kEin);
    tcc = MakeEdit(group, ids::kTcc, 5, true);
    requiredEin = MakeRequired(group, ids::kRequiredEin);
    requiredTcc = MakeRequired(group, ids::kRequiredTcc);
    tccLink = new QLabel(group);
    SetControlId(tccLink, ids::kTccLink);
    SetFireHelpLink(tccLink, QStringLiteral("What is a TCC number and how do I attain one?"),
                    QStringLiteral("/support/fire/how-to-apply-tcc.htm"));
    testFile = MakeCombo(group, ids::kTestFile, NoYes());
    fileType = MakeCombo(group, ids::kFileType,
                         {QStringLiteral("Original"), QStringLiteral("1-Step Correction"),
                          QStringLiteral("2-Step Correction")});
    foreignEntity = MakeCombo(group, ids::kForeignEntity, NoYes());
    name = MakeEdit(group, ids::kName, 40);
    nameContinuation = MakeEdit(group, ids::kNameContinuation, 40);
    companyName = MakeEdit(group, ids::kCompanyName, 40);
    companyContinuation = MakeEdit(group, ids::kCompanyContinuation, 40);
    address = MakeEdit(group, ids::kAddress, 40);
    city = MakeEdit(group, ids::kCity, 40);
    state = new QComboBox(group);
    SetControlId(state, ids::kState);
    FillStateCombo(state); // an unset state shows none
    zip = MakeEdit(group, ids::kZip, 9);
    contactName = MakeEdit(group, ids::kContactName, 40);
    contactPhone = MakeEdit(group, ids::kContactPhone, 15);
    contactEmail = MakeEdit(group, ids::kContactEmail, 35);

    if (saveButton)
        grid->addWidget(saveButton, 0, 0);
    AddRow(grid, 1, 0, QStringLiteral("Payment year"), paymentYear);
    AddRow(grid, 2, 0, QStringLiteral("Are you reporting prior year's data?"), priorYear);
    AddRow(grid, 3, 0, QStringLiteral("Transmitter EIN"), ein, requiredEin);
    AddRow(grid, 4, 0, QStringLiteral("Transmitter control code"), tcc, requiredTcc);
    grid->addWidget(tccLink, 5, 0, 1, 3);
    AddRow(grid, 6, 0, QStringLiteral("Is this a test file?"), testFile);
    AddRow(grid, 7, 0, QStringLiteral("File Type"), fileType);
    AddRow(grid, 8, 0, QStringLiteral("Is the transmitter a foreign entity?"), foreignEntity);
    AddRow(grid, 9, 0, QStringLiteral("Transmitter name"), name);
    AddRow(grid, 10, 0, QStringLiteral("Transmitter name (cont.)"), nameContinuation);
    AddRow(grid, 1, 3, QStringLiteral("Company name"), companyName);
    AddRow(grid, 2, 3, QStringLiteral("Company name (cont.)"), companyContinuation);
    AddRow(grid, 3, 3, QStringLiteral("Company mailing address"), address);
    AddRow(grid, 4, 3, QStringLiteral("Company City"), city);
    AddRow(grid, 5, 3, QStringLiteral("Company State"), state);
    AddRow(grid, 6, 3, QStringLiteral("Company Zip Code"), zip);
    AddRow(grid, 7, 3, QStringLiteral("Contact name"), contactName);
    AddRow(grid, 8, 3, QStringLiteral("Contact phone number & extension"), contactPhone);
    auto* phoneNote = new QLabel(
        QStringLiteral("Omit hyphens or dashes from the phone number and/or extension. "), group);
    grid->addWidget(phoneNote, 9, 3, 1, 2);
    AddRow(grid, 10, 3, QStringLiteral("Contact e-mail"), contactEmail);
    return group;
}

void TransmitterControls::Load(const TransmitterData& d, int savedPaymentYear) {
    m_loading = true;
    m_savedPaymentYear = savedPaymentYear;
    m_paymentYearPicked = false;
    paymentYear->setCurrentIndex(d.paymentYear);
    m_loading = false;
    priorYear->setCurrentIndex(0);
    SetEditText(ein, d.ein);
    SetEditText(tcc, d.tcc);
    testFile->setCurrentIndex(d.testFile);
    foreignEntity->setCurrentIndex(d.foreignEntity);
    SetEditText(name, d.name);
    SetEditText(nameContinuation, d.nameContinuation);
    SetEditText(companyName, d.companyName);
    SetEditText(companyContinuation, d.companyContinuation);
    SetEditText(address, d.address);
    SetEditText(city, d.city);
    state->setCurrentIndex(d.state);
    SetEditText(zip, d.zip);
    SetEditText(contactName, d.contactName);
    SetEditText(contactPhone, d.contactPhone);
    SetEditText(contactEmail, d.contactEmail);
}

TransmitterData TransmitterControls::Values() const {
    TransmitterData d;
    d.paymentYear = paymentYear->currentIndex();
    d.ein = EditText(ein);
    d.tcc = EditText(tcc);
    d.testFile = testFile->currentIndex();
    d.foreignEntity = foreignEntity->currentIndex();
    d.name = EditText(name);
    d.nameContinuation = EditText(nameContinuation);
    d.companyName = EditText(companyName);
    d.companyContinuation = EditText(companyContinuation);
    d.address = EditText(address);
    d.city = EditText(city);
    d.state = state->currentIndex();
    d.zip = EditText(zip);
    d.contactName = EditText(contactName);
    d.contactPhone = EditText(contactPhone);
    d.contactEmail = EditText(contactEmail);
    return d;
}

TransmitterData TransmitterControls::ValuesToSave() const {
    TransmitterData d = Values();
    if (!m_paymentYearPicked)
        d.paymentYear = m_savedPaymentYear;
    return d;
}

void TransmitterControls::OnPaymentYearPicked(int index) {
    if (m_loading || index < 0)
        return;
    m_paymentYearPicked = true;
    // The filer's choice is the year every other output of the run offers.
    SetRunTaxYear(PaymentYearChoice(index).toInt());
}

QList<QLineEdit*> TransmitterControls::WatchedEdits() const {
    return {ein,  tcc, name,        companyName,  address,
            city, zip, contactName, contactPhone, contactEmail};
}

void ShowTransmitterStatus(QAbstractButton* button, const QString& status, const QString& caption) {
    if (!button)
        return;
    const bool complete = status == kStatusComplete;
    if (!complete && status != kStatusIncomplete)
        return;
    button->setToolTip(complete ? QStringLiteral("Complete") : QStringLiteral("Incomplete"));
    button->setText(caption);
    button->setIcon(QApplication::style()->standardIcon(complete ? QStyle::SP_DialogApplyButton
                                                                 : QStyle::SP_MessageBoxWarning));
}

QString FireHelpPage(const QString& path) {
    return SupportPageAddress(path);
}

void SetFireHelpLink(QLabel* link, const QString& text, const QString& path) {
    link->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(FireHelpPage(path), text.toHtmlEscaped()));
    link->setTextFormat(Qt::RichText);
    // One line that never wraps: a height that follows the width would let the layout give
    // the rows about it less than they need.
    QSizePolicy policy = link->sizePolicy();
    policy.setHeightForWidth(false);
    link->setSizePolicy(policy);
    link->setOpenExternalLinks(false);
    QObject::connect(link, &QLabel::linkActivated,
                     [](const QString& address) { platform::OpenOrTell(address); });
}
