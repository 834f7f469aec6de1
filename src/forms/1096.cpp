#include "forms/1096.h"

#include "controls/HotEdit.h"
#include "controls/PicturePanel.h"
#include "dialogkit/BaseDialog.h"
#include "dialogkit/EditBoxControls.h"
#include "dialogkit/HeldTextBoxes.h"
#include "document/EditBoxText.h"
#include "document/FormTables.h"
#include "document/ViewData.h"
#include "formdefs/1096/Face1096.h"
#include "forms/FormPrint.h"
#include "forms/ModalRunner.h"
#include "formview/FunctionsListCtrl.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

struct EditPlace {
    int id;
    int x, y, w;
    // The box's name where the face prints no caption in its box.
    const char* name = nullptr;
};

// Items 0 to 13 in store order; item 3 is the state list.
constexpr EditPlace kEdits[14] = {
    {2842, 30, 102, 257, "Filer's name"},
    {2843, 30, 142, 257, "Filer's street address"},
    {2844, 30, 183, 78, "Filer's city"},
    {2845, 111, 183, 99, "Filer's state"},
    {2846, 213, 183, 73, "Filer's ZIP code"},
    {2847, 19, 210, 123},
    {2848, 262, 210, 126},
    {2643, 18, 239, 123},
    {2644, 263, 239, 126},
    {5500, 18, 267, 95},
    {5501, 151, 267, 70},
    {5502, 271, 267, 51},
    {5503, 384, 267, 80},
    {5504, 503, 267, 124},
};

struct CheckPlace {
    int id;
    int x, y;
};

// Items 15 to 49: the check boxes of box 6 on the picture, one for each box of the face
// (Form1096TypeBoxes), in its order.
constexpr CheckPlace kFormTypes[form1096::kTypeBoxCount] = {
    {2851, 26, 328}, {2852, 65, 328}, {2853, 104, 328}, {2854, 141, 328}, {1032, 179, 328},
    {1033, 218, 328}, {1034, 256, 328}, {1058, 294, 328}, {1035, 333, 328}, {1036, 372, 328},
    {1037, 411, 328}, {1038, 448, 328}, {1039, 486, 328}, {1060, 524, 328}, {1040, 563, 328},
    {1041, 601, 328}, {1042, 641, 328}, {1043, 26, 378}, {1044, 65, 378}, {1045, 104, 378},
    {1046, 141, 378}, {1047, 179, 378}, {1048, 217, 378}, {1052, 256, 378}, {1059, 294, 378},
    {1053, 333, 378}, {1049, 372, 378}, {1050, 411, 378}, {1051, 448, 378}, {1054, 486, 378},
    {1061, 524, 378}, {1055, 563, 378}, {1056, 602, 378}, {1057, 641, 378}, {1062, 26, 427},
};

// Typed letters become capitals.
QLineEdit* MakeUpperCaseEdit(CPicturePanel* face, int id, const PictureRect& rect, int item) {
    auto* edit = new CHotEdit(face);
    face->Place(edit, rect, item);
    SetControlId(edit, id);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
    return edit;
}

QString EditText(const QWidget* control) {
    return formview::ControlText(control);
}

// The caption of the view's messages.
const QString kCaption = QStringLiteral("Form 1096");

// The text boxes among the controls, each by its caption on the form.
template <typename Controls> std::vector<StoredTextBox> StoredTexts(const Controls& controls) {
    std::vector<StoredTextBox> boxes;
    for (QWidget* control : controls)
        if (!qobject_cast<QCheckBox*>(control))
            boxes.push_back({control, control->accessibleName()});
    return boxes;
}

} // namespace

C1096::C1096(QWidget* parent) : CFormOptions(kViewNumber, parent) {
    CreateControls();
}

C1096::~C1096() = default;

void C1096::CreateControls() {
    // The template's picture: 682 by 883 units at 6, 9 of a 747 by 939 view.
    auto* face = new CPicturePanel(FormId::F1096);
    m_face = face;
    face->SetUnits({0, 0, 747, 939}, {6, 9, 682, 883});
    auto* scroll = new QScrollArea(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    for (size_t item = 0; item < std::size(kEdits); ++item) {
        const EditPlace& e = kEdits[item];
        if (e.id == kStateComboId) {
            m_stateCombo = new QComboBox(face);
            m_stateCombo->setEditable(true);
            face->Place(m_stateCombo, {e.x, e.y, e.w, 12}, static_cast<int>(item));
            SetControlId(m_stateCombo, e.id);
            FillStateComboSelectFirst(m_stateCombo);
            connect(m_stateCombo, &QComboBox::activated, this, &C1096::MarkModified);
            connect(m_stateCombo->lineEdit(), &QLineEdit::textEdited, this, &C1096::MarkModified);
            m_items[item] = m_stateCombo;
        } else {
            QLineEdit* edit =
                MakeUpperCaseEdit(face, e.id, {e.x, e.y, e.w, 12}, static_cast<int>(item));
            connect(edit, &QLineEdit::textEdited, this, &C1096::MarkModified);
            m_items[item] = edit;
        }
    }
    // Item 14: a mark beside box 5 that the user cannot set.
    auto* box5Mark = new QCheckBox(face);
    face->Place(box5Mark, {622, 282, 8, 8});
    SetControlId(box5Mark, 5506);
    box5Mark->hide();
    box5Mark->setEnabled(false);
    m_items[14] = box5Mark;
    for (size_t i = 0; i < std::size(kFormTypes); ++i) {
        const CheckPlace& c = kFormTypes[i];
        auto* box = new QCheckBox(face);
        face->Place(box, {c.x, c.y, 8, 8}, static_cast<int>(15 + i));
        SetControlId(box, c.id);
        connect(box, &QCheckBox::clicked, this, &C1096::MarkModified);
        m_items[15 + i] = box;
    }
    m_titleEdit = MakeUpperCaseEdit(face, kTitleEditId, {413, 514, 110, 12}, 50);
    m_dateEdit = MakeUpperCaseEdit(face, kDateEditId, {565, 514, 80, 12}, 51);

    const struct {
        int id;
        int x, y;
        void (C1096::*handler)();
    } kSaveButtons[] = {
        {kSaveFilerId, 293, 94, &C1096::OnSaveFiler},
        {kSaveContactId, 229, 202, &C1096::OnSaveContact},
        {kSavePhoneId, 416, 202, &C1096::OnSavePhone},
        {kSaveEmailId, 229, 230, &C1096::OnSaveEmail},
        {kSaveFaxId, 416, 230, &C1096::OnSaveFax},
        // beside their entries, below the sentence the filer signs under
        {kSaveTitleId, 524, 511, &C1096::OnSaveTitle},
        {kSaveDateId, 646, 511, &C1096::OnSaveDate},
    };
    for (const auto& s : kSaveButtons) {
        auto* button = new QPushButton(face);
        button->setGeometry(CPicturePanel::UnitsToPixels({s.x, s.y, 24, 19}));
        SetControlId(button, s.id);
        StyleSaveButton(button);
        connect(button, &QPushButton::clicked, this, s.handler);
    }
    // ScaleViewToPicture: the template scaled once to the face's own pixel size.
    face->Finish();
    // Names the face gives no box, for the messages and screen readers.
    for (size_t item = 0; item < std::size(kEdits); ++item)
        if (kEdits[item].name)
            m_items[item]->setAccessibleName(QString::fromLatin1(kEdits[item].name));
    // The signature line's captions lie beside its boxes, below the sentence over them.
    m_titleEdit->setAccessibleName(QStringLiteral("Title"));
    m_dateEdit->setAccessibleName(QStringLiteral("Date"));
    // The view scrolls across the form's picture and the controls on it, not the template's
    // blank margin past them.
    int right = 0;
    for (const QWidget* child : face->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            right = std::max(right, child->geometry().right() + 1);
    if (right > 0 && right < face->width())
        face->resize(right, face->height());
    scroll->setWidget(face);
}

QWidget* C1096::GetControl(int id) const {
    return forms::FindControl(this, id);
}

void C1096::MarkModified() {
    if (CPanelwrightDoc* doc = GetCurrentDocument())
        doc->SetModifiedFlag();
}

void C1096::OnInitialUpdate() {
    CFormOptions::OnInitialUpdate();
    if (g_formViewNeedsSetup[ToFormIndex(FormId::F1096)] == 1) {
        ResetFromFieldFiles();
        g_formViewNeedsSetup[ToFormIndex(FormId::F1096)] = 0;
    }
}

void C1096::OnUpdate(int hint) {
    if (hint == kHintStoreTables)
        StoreInDocument();
    else
        LoadFromDocument();
}

bool C1096::OnCommand(int id) {
    if (!forms::IsPrintCommand(id))
        return CFormOptions::OnCommand(id);
    forms::IsPreviewCommand(id) ? OnFilePrintPreview() : OnFilePrint();
    return true;
}

bool C1096::IsCommandEnabled(int id, bool* handled) const {
    if (!forms::IsPrintCommand(id))
        return CFormOptions::IsCommandEnabled(id, handled);
    *handled = true;
    return true;
}

void C1096::OnFilePrint() {
    if (!TextsHeldOrRefuse(StoredTexts(m_items), kCaption))
        return;
    StoreInDocument();
    forms::PrintFormPages(this, "1096", false);
}

void C1096::OnFilePrintPreview() {
    if (!TextsHeldOrRefuse(StoredTexts(m_items), kCaption))
        return;
    StoreInDocument();
    forms::PrintFormPages(this, "1096", true);
}

QString C1096::CheckCanStore() const {
    // The document's save says it; the box is in front once the message is closed.
    const NotHeldBox found = FindTextNotHeld(StoredTexts(m_items));
    if (found.box)
        FocusInSight(found.box);
    return found.refusal;
}

void C1096::LoadFromDocument() {
    TransferItems(false);
}

void C1096::StoreInDocument() {
    TransferItems(true);
}

// One item per control, in store order; a missing store is left alone.
void C1096::TransferItems(bool store) {
    CViewData* data = GetViewData(FormId::F1096);
    if (!data)
        return;
    int index = 0;
    for (QWidget* control : m_items) {
        auto* box = qobject_cast<QCheckBox*>(control);
        if (control == m_stateCombo)
            store ? StoreComboBox(*data, index, m_stateCombo)
                  : LoadComboBox(*data, index, m_stateCombo);
        else if (box)
            store ? StoreCheckBox(*data, index, box) : LoadCheckBox(*data, index, box);
        else
            store ? StoreEditText(*data, index, control) : LoadEditText(*data, index, control);
    }
}

void C1096::LoadFieldFiles() {
    SettingsLineReader filer =
        SettingsLineReader::OpenProgramFile(QStringLiteral("1096 filer.txt"));
    const QString name = filer.ReadText();
    const QString street = filer.ReadText();
    const QString city = filer.ReadText();
    const std::string state = filer.ReadLine();
    const QString zip = filer.ReadText();
    formview::SetControlText(m_items[0], name);
    formview::SetControlText(m_items[1], street);
    formview::SetControlText(m_items[2], city);
    // A state line that is no number selects no state (never the first entry).
    const std::string_view digits =
        state.starts_with('-') ? std::string_view(state).substr(1) : std::string_view(state);
    const bool isNumber =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const int position = isNumber ? platform::CAtoi(state) : -1;
    m_stateCombo->setCurrentIndex(position >= 0 && position < m_stateCombo->count() ? position
                                                                                    : -1);
    formview::SetControlText(m_items[4], zip);
    if (name.isEmpty() && street.isEmpty() && city.isEmpty() && zip.isEmpty())
        m_stateCombo->setEditText(QString());

    const struct {
        QWidget* control;
        const char* file;
    } kOneLineFiles[] = {
        {m_titleEdit, "1096 title.txt"},  {m_dateEdit, "1096 date.txt"},
        {m_items[5], "1096 contact.txt"}, {m_items[6], "1096 phone.txt"},
        {m_items[7], "1096 email.txt"},   {m_items[8], "1096 fax.txt"},
    };
    for (const auto& f : kOneLineFiles) {
        SettingsLineReader reader =
            SettingsLineReader::OpenProgramFile(QString::fromLatin1(f.file));
        formview::SetControlText(f.control, reader.ReadText());
    }
}

void C1096::ResetFromFieldFiles() {
    LoadFieldFiles();
    for (size_t item = 9; item <= 13; ++item)
        formview::SetControlText(m_items[item], QString());
    for (size_t item = 14; item < m_items.size(); ++item)
        static_cast<QCheckBox*>(m_items[item])->setChecked(false);
}

namespace {

void SaveLines(const SettingsLineWriter& writer, const char* fileName) {
    QString error;
    if (!writer.SaveProgramFile(QString::fromLatin1(fileName), &error))
        platform::Ui().ShowMessage(
            QStringLiteral("Unable to save \"%1\": %2").arg(QString::fromLatin1(fileName), error),
            QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

} // namespace

void C1096::SaveOneLine(int editId, const char* fileName) {
    if (!TextsHeldOrRefuse(StoredTexts(std::array{GetControl(editId)}), kCaption))
        return;
    SettingsLineWriter writer;
    writer.WriteText(EditText(GetControl(editId)));
    SaveLines(writer, fileName);
}

void C1096::OnSaveFiler() {
    // The file keeps the state's place in the list, not its text.
    if (!TextsHeldOrRefuse(StoredTexts(std::array{m_items[0], m_items[1], m_items[2], m_items[4]}),
                           kCaption))
        return;
    SettingsLineWriter writer;
    writer.WriteText(EditText(m_items[0]));
    writer.WriteText(EditText(m_items[1]));
    writer.WriteText(EditText(m_items[2]));
    writer.WriteInt(m_stateCombo->currentIndex());
    writer.WriteText(EditText(m_items[4]));
    SaveLines(writer, "1096 filer.txt");
}

void C1096::OnSaveContact() {
    SaveOneLine(2847, "1096 contact.txt");
}
void C1096::OnSavePhone() {
    SaveOneLine(2848, "1096 phone.txt");
}
void C1096::OnSaveEmail() {
    SaveOneLine(2643, "1096 email.txt");
}
void C1096::OnSaveFax() {
    SaveOneLine(2644, "1096 fax.txt");
}
void C1096::OnSaveTitle() {
    SaveOneLine(kTitleEditId, "1096 title.txt");
}
void C1096::OnSaveDate() {
    SaveOneLine(kDateEditId, "1096 date.txt");
}
