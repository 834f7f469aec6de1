#include "fire/wizard/TransmitterControls.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "controls/HotEdit.h"
#include "controls/PicturePanel.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ids = fire_wizard_ids;

namespace {

// A box takes only what its field in the file has room for: a text that does not fit is
// refused whole, with a message, and never cut. Every letter typed becomes a capital, as the
// transmitter edits have always done, and a line break a blank.
class FieldRoomValidator final : public QValidator {
public:
    FieldRoomValidator(QObject* parent, std::function<bool(const std::string&)> fits)
        : QValidator(parent), m_fits(std::move(fits)) {}
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        // A text pasted in lines is one line here, as the file keeps each value on one.
        input.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        input.replace(u'\r', u' ').replace(u'\n', u' ');
        m_tooLong = !m_fits(platform::ToWin1252(input));
        return m_tooLong ? Invalid : Acceptable;
    }
    bool TooLong() const { return m_tooLong; }

private:
    std::function<bool(const std::string&)> m_fits;
    mutable bool m_tooLong = false;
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
    edit->setAccessibleName(QStringLiteral("Transmitter EIN"));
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

void TellTooLong(const QString& label, const QString& room) {
    platform::Ui().ShowMessage(
        QStringLiteral("%1: the electronic file has room for %2. The text typed or pasted "
                       "holds more, so it was not taken.")
            .arg(label, room),
        label, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

// An edit whose text `fits` its field; `room` says what the field holds, for the message.
QLineEdit* MakeFieldEdit(QWidget* parent, int id, const QString& label, const QString& room,
                         std::function<bool(const std::string&)> fits, bool centred = false) {
    auto* edit = new CHotEdit(parent);
    SetControlId(edit, id);
    // The label beside the box names it in the message, and to screen readers.
    edit->setAccessibleName(label);
    auto* validator = new FieldRoomValidator(edit, std::move(fits));
    edit->setValidator(validator);
    // The columns leave a box narrower than the longest value its field takes.
    KeepTextWholeWhenLookedAt(edit);
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [validator, label, room] {
        if (validator->TooLong())
            TellTooLong(label, room);
    });
    return edit;
}

// A text field of `width` characters.
QLineEdit* MakeEdit(QWidget* parent, int id, const QString& label, int width,
                    bool centred = false) {
    return MakeFieldEdit(
        parent, id, label, QStringLiteral("%1 characters").arg(width),
        [width](const std::string& text) { return text.size() <= static_cast<size_t>(width); },
        centred);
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
    // A text longer than its field (a hand-edited file) is kept, not cut, and not refused with
    // a message as typing it would be: the file's writer and its review tell about it. The
    // dialogs take the loaded values as a whole once they are in.
    const QSignalBlocker loading(edit);
    edit->setText(platform::FromWin1252(text));
}

std::string EditText(const QLineEdit* edit) {
    return platform::ToWin1252(edit->text());
}

QLabel* AddRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* control,
               QWidget* extra = nullptr) {
    auto* text = new QLabel(label, grid->parentWidget());
    grid->addWidget(control, row, column);
    grid->addWidget(text, row, column + 1);
    // A mark beside it keeps its own width, whatever the column's.
    if (extra)
        grid->addWidget(extra, row, column + 2, Qt::AlignLeft | Qt::AlignVCenter);
    return text;
}

// Smaller text is not read reliably.
constexpr int kSmallestText = 9;

// As wide as an edit needs to show `count` characters of a name or an address whole at rest
// in `font`, however wide its letters: as many of the font's widest capital (W in most), its
// frame and margins, and its cursor.
int WidthForCharacters(const QLineEdit* edit, int count, const QFont& font) {
    const QFontMetrics metrics(font);
    QChar widest = u'W';
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        if (metrics.horizontalAdvance(QChar(letter)) > metrics.horizontalAdvance(widest))
            widest = QChar(letter);
    const QString sample(count, widest);
    constexpr int kWidth = 1000;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect =
        QRect(0, 0, kWidth, edit->sizeHint().height()).marginsRemoved(edit->contentsMargins());
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    // The edit keeps two pixels clear either side of its text; the letter's ink may reach
    // past its advance.
    constexpr int kOwnMargins = 4;
    return kWidth - contents.width() + kOwnMargins + 1 + metrics.horizontalAdvance(sample) +
           std::max(0, -metrics.leftBearing(widest)) + std::max(0, -metrics.rightBearing(widest));
}

// A label that wraps its words within `width` pixels, where its column is narrow, and never
// onto more than two lines: a row of the wizard is no taller than a screen 768 pixels high
// has room for.
QLabel* WrappedLabel(QLabel* label, int width) {
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    int twoLines = metrics.horizontalAdvance(text);
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1))
        twoLines = std::min(twoLines, std::max(metrics.horizontalAdvance(text.left(blank)),
                                               metrics.horizontalAdvance(text.mid(blank + 1))));
    label->setWordWrap(true);
    label->setFixedWidth(std::max(width, twoLines + 1));
    return label;
}

// A row of a box made by MakeFieldEdit, labelled with the name it was given.
QLabel* AddEditRow(QGridLayout* grid, int row, int column, QLineEdit* edit,
                   QWidget* extra = nullptr) {
    return AddRow(grid, row, column, edit->accessibleName(), edit, extra);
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
    tcc = MakeEdit(group, ids::kTcc, QStringLiteral("Transmitter control code"), 5, true);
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
    name = MakeEdit(group, ids::kName, QStringLiteral("Transmitter name"), 40);
    nameContinuation =
        MakeEdit(group, ids::kNameContinuation, QStringLiteral("Transmitter name (cont.)"), 40);
    companyName = MakeEdit(group, ids::kCompanyName, QStringLiteral("Company name"), 40);
    companyContinuation =
        MakeEdit(group, ids::kCompanyContinuation, QStringLiteral("Company name (cont.)"), 40);
    address = MakeEdit(group, ids::kAddress, QStringLiteral("Company mailing address"), 40);
    city = MakeEdit(group, ids::kCity, QStringLiteral("Company City"), 40);
    state = new QComboBox(group);
    SetControlId(state, ids::kState);
    FillStateCombo(state); // an unset state shows none
    // The file holds the ZIP's digits, so a ZIP+4 may keep its hyphen here.
    zip = MakeFieldEdit(group, ids::kZip, QStringLiteral("Company Zip Code"),
                        QStringLiteral("9 digits (a ZIP code such as 43215 or 43215-1234)"),
                        [](const std::string& text) { return ZipDigits(text).size() <= 9; });
    contactName = MakeEdit(group, ids::kContactName, QStringLiteral("Contact name"), 40);
    // The file holds the phone's digits, the extension's included.
    contactPhone = MakeFieldEdit(
        group, ids::kContactPhone, QStringLiteral("Contact phone number & extension"),
        QStringLiteral("15 digits, the extension's included"),
        [](const std::string& text) { return ReadFilerPhone(text).digits.size() <= 15; });
    contactEmail = MakeEdit(group, ids::kContactEmail, QStringLiteral("Contact e-mail"), 50);

    if (saveButton)
        grid->addWidget(saveButton, 0, 0);
    AddRow(grid, 1, 0, QStringLiteral("Payment year"), paymentYear);
    AddRow(grid, 2, 0, QStringLiteral("Are you reporting prior year's data?"), priorYear);
    AddRow(grid, 3, 0, QStringLiteral("Transmitter EIN"), ein, requiredEin);
    AddEditRow(grid, 4, 0, tcc, requiredTcc);
    grid->addWidget(tccLink, 5, 0, 1, 3);
    AddRow(grid, 6, 0, QStringLiteral("Is this a test file?"), testFile);
    AddRow(grid, 7, 0, QStringLiteral("File Type"), fileType);
    AddRow(grid, 8, 0, QStringLiteral("Is the transmitter a foreign entity?"), foreignEntity);
    // Every name, address and contact line shows its 40 characters at rest, of the widest
    // capitals a name holds too, on a screen 1024 pixels wide as well: the transmitter's name
    // lines reach over the labels' column, their own labels after them wrapped to the marks'
    // width, and the phone's label wraps.
    constexpr int kWholeCharacters = 40;
    const std::vector<QLineEdit*> texts = {
        name, nameContinuation, companyName, companyContinuation, address,
        city, contactName,      contactEmail};
    for (QLineEdit* edit : texts)
        edit->setMinimumWidth(WidthForCharacters(edit, kWholeCharacters, edit->font()));
    const int marks = std::max(requiredEin->sizeHint().width(), requiredTcc->sizeHint().width());
    for (const auto& [row, edit] : {std::pair{9, name}, std::pair{10, nameContinuation}}) {
        grid->addWidget(edit, row, 0, 1, 2);
        grid->addWidget(WrappedLabel(new QLabel(edit->accessibleName(), group), marks), row, 2);
    }
    std::vector<QLabel*> rightLabels = {
        AddEditRow(grid, 1, 3, companyName),
        AddEditRow(grid, 2, 3, companyContinuation),
        AddEditRow(grid, 3, 3, address),
        AddEditRow(grid, 4, 3, city),
        AddRow(grid, 5, 3, QStringLiteral("Company State"), state),
        AddEditRow(grid, 6, 3, zip),
        AddEditRow(grid, 7, 3, contactName),
    };
    grid->addWidget(contactPhone, 8, 3);
    const int labels = QFontMetrics(group->font())
                           .horizontalAdvance(QStringLiteral("Company mailing address"));
    rightLabels.push_back(WrappedLabel(new QLabel(contactPhone->accessibleName(), group), labels));
    grid->addWidget(rightLabels.back(), 8, 4);
    auto* phoneNote = new QLabel(
        QStringLiteral("Omit hyphens or dashes from the phone number and/or extension. "), group);
    grid->addWidget(phoneNote, 9, 3, 1, 2);
    rightLabels.push_back(AddEditRow(grid, 10, 3, contactEmail));
    // Two columns of them in the dialog's font may be wider than the screen (1024 pixels): then
    // the longest labels beside them wrap, and the boxes are as wide as the screen leaves them,
    // never narrower than 40 of those capitals need in the smallest readable font; a value
    // wider than its box is drawn smaller, as far as that shows it whole.
    const QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // A desktop's border and the dialog's margins.
    const QLayout* dialog = parent ? parent->window()->layout() : nullptr;
    const QMargins margins = dialog ? dialog->contentsMargins() : QMargins(11, 11, 11, 11);
    const int room = (screen ? screen->availableGeometry().width() : 1920) - 16 - margins.left() -
                     margins.right();
    const auto tooWide = [&] {
        grid->invalidate();
        return group->minimumSizeHint().width() > room;
    };
    std::vector<int> wanted;
    for (const QLineEdit* edit : texts)
        wanted.push_back(edit->minimumWidth());
    if (tooWide()) {
        QFont smallest = name->font();
        smallest.setPixelSize(kSmallestText);
        const int narrowest = WidthForCharacters(name, kWholeCharacters, smallest);
        for (QLineEdit* edit : texts)
            edit->setMinimumWidth(narrowest);
        std::stable_sort(rightLabels.begin(), rightLabels.end(), [](QLabel* a, QLabel* b) {
            return a->sizeHint().width() > b->sizeHint().width();
        });
        for (QLabel* label : rightLabels)
            if (tooWide())
                WrappedLabel(label, 0);
        // The widest boxes the room takes, up to the width each wants.
        int fits = narrowest;
        int over = *std::max_element(wanted.begin(), wanted.end()) + 1;
        while (over - fits > 1) {
            const int width = (fits + over) / 2;
            for (size_t i = 0; i < texts.size(); ++i)
                texts[i]->setMinimumWidth(
                    std::clamp(width, narrowest, std::max(narrowest, wanted[i])));
            (tooWide() ? over : fits) = width;
        }
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i]->setMinimumWidth(std::clamp(fits, narrowest, std::max(narrowest, wanted[i])));
        grid->invalidate();
    }
    for (QLineEdit* edit : texts)
        CPicturePanel::FitFontToValue(edit, kSmallestText);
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

void TransmitterControls::KeepShownPaymentYear() {
    m_paymentYearPicked = true;
}

void TransmitterControls::OnPaymentYearPicked(int index) {
    if (m_loading || index < 0)
        return;
    m_paymentYearPicked = true;
    // The filer's choice is the year every other output of the run offers.
    SetRunTaxYear(PaymentYearChoice(index).toInt());
}

std::vector<StoredTextBox> TransmitterControls::StoredTexts() const {
    std::vector<StoredTextBox> boxes;
    for (QLineEdit* edit : {ein, tcc, name, nameContinuation, companyName, companyContinuation,
                            address, city, zip, contactName, contactPhone, contactEmail})
        boxes.push_back({edit, edit->accessibleName()});
    return boxes;
}

QList<QLineEdit*> TransmitterControls::WatchedEdits() const {
    return {ein,  tcc, name,        companyName,  address,
            city, zip, contactName, contactPhone, contactEmail};
}

QList<QComboBox*> TransmitterControls::WatchedCombos() const {
    return {foreignEntity, state};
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

void SetFireHelpLink(QLabel* link, const QString& text, const QString& path) {
    link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(path, text.toHtmlEscaped()));
    link->setTextFormat(Qt::RichText);
    // One line that never wraps: a height that follows the width would let the layout give
    // the rows about it less than they need.
    QSizePolicy policy = link->sizePolicy();
    policy.setHeightForWidth(false);
    link->setSizePolicy(policy);
    link->setOpenExternalLinks(false);
    QObject::connect(link, &QLabel::linkActivated,
                     [](const QString& page) { OpenSupportPage(page); });
}
