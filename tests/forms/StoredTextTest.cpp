// Every box outside the record popups whose text a dialog or a view stores in a file: a character
// the document cannot hold, typed by keys or pasted, is refused where the filer stores it,
// naming the box and the character, and nothing reaches a file.
#include "FormsTestSupport.h"
#include "../fire/FireTestSupport.h"

#include "app/InstallViews.h"
#include "app/MainFrm.h"
#include "dialogkit/BaseDialog.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/PanelwrightDoc.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/TransmitterDlg.h"
#include "formdefs/FormDefinition.h"
#include "formview/CommandIds.h"
#include "forms/1096.h"
#include "forms/ModalRunner.h"
#include "platform/Paths.h"
#include "platform/QtUi.h"
#include "platform/Ui.h"
#include "printoptions/ChangeFormDlg.h"
#include "printoptions/Form1096Dialogs.h"
#include "printoptions/MailingAddresses.h"
#include "printoptions/PrintTableDlg.h"
#include "support/FieldStart.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using fire_test::CleanRow;
using testing_support::FireRoot;
using testing_support::ProgramFolder;
using testing_support::ReadAll;
using testing_support::TypeByKeys;
using testing_support::WriteAll;

namespace {

// A transmitter whose data is complete, as the dialogs load it.
const QByteArray kCompleteBasics =
    "0\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n1 MAIN ST\r\n"
    "SPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n5555550100\r\nJO@ACME.EXAMPLE\r\n";

// What the filer puts in a box, and how the refusal quotes it and names the character: one that
// cannot be seen by its code and name. A typed text starts with that character, so that the FIRE
// wizard, which saves as the filer types, has nothing of it to save before the character.
struct Entry {
    QString text;
    QString character;
    QString shown;
    QString named;
    bool pasted;
};
const Entry kEntries[] = {
    {QStringLiteral("\u03a97"), QStringLiteral("\u03a9"), QStringLiteral("\u03a97"),
     QStringLiteral("\"\u03a9\""), false},
    {QStringLiteral("J\u4e2dR"), QStringLiteral("\u4e2d"), QStringLiteral("J\u4e2dR"),
     QStringLiteral("\"\u4e2d\""), true},
    {QStringLiteral("J\u200bR"), QStringLiteral("\u200b"), QStringLiteral("J[U+200B]R"),
     QStringLiteral("U+200B ZERO WIDTH SPACE"), true},
};

// One way a dialog stores a box's text: a Save button, OK, closing, a command.
struct Store {
    const char* what;
    std::function<void()> act;
    QString caption = {}; // of the message, where not the dialog's own
};

struct Box {
    QWidget* box;
    QString caption; // the words the dialog names it by
    std::vector<Store> stores;
};

// A dialog or a view that stores text, open on the screen.
struct Storing {
    Storing(std::string name, QWidget* window, QString caption)
        : name(std::move(name)), window(window), caption(std::move(caption)) {}
    std::string name;
    QWidget* window = nullptr;
    QString caption; // of its messages
    std::vector<Box> boxes;
    // Text boxes it does not store as text, each with the reason, and one that takes digits
    // alone; every other text box of the window is in `boxes`.
    std::vector<QWidget*> notStored;
    QWidget* digitsAlone = nullptr;
};

QWidget* Control(const QWidget* parent, int id) {
    QWidget* control = forms::FindControl(parent, id);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

QPushButton* Button(const QWidget* parent, int id) {
    return qobject_cast<QPushButton*>(Control(parent, id));
}

Store Click(const char* what, const QWidget* parent, int id) {
    return {what, [parent, id] { QTest::mouseClick(Button(parent, id), Qt::LeftButton); }};
}

Store Escape(const char* what, QWidget* window) {
    return {what, [window] { QTest::keyClick(window, Qt::Key_Escape); }};
}

// The text boxes a filer can type in.
std::vector<QWidget*> TextBoxes(const QWidget* window) {
    std::vector<QWidget*> boxes;
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(line->parentWidget()) && !line->isReadOnly() &&
            line->isVisibleTo(window) && line->isEnabled())
            boxes.push_back(line);
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (list->isEditable() && list->isVisibleTo(window) && list->isEnabled())
            boxes.push_back(list);
    return boxes;
}

QWidget* KeysTarget(QWidget* box) {
    auto* list = qobject_cast<QComboBox*>(box);
    return list ? list->lineEdit() : box;
}

QString Text(const QWidget* box) {
    auto* list = qobject_cast<const QComboBox*>(box);
    return list ? list->currentText() : qobject_cast<const QLineEdit*>(box)->text();
}

void SetText(QWidget* box, const QString& text, int index) {
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        list->setCurrentIndex(index);
        list->setEditText(text);
    } else {
        qobject_cast<QLineEdit*>(box)->setText(text);
    }
}

// Every file of the program's folder, of the FIRE folder and of the documents' folder.
std::map<QString, QByteArray> Files(const QStringList& folders) {
    std::map<QString, QByteArray> files;
    for (const QString& folder : folders)
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            files[path] = ReadAll(path);
        }
    return files;
}

// Types or pastes the entry into the box; the box shows it as typed.
void Put(QWidget* box, const Entry& entry) {
    QWidget* keys = KeysTarget(box);
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    if (entry.pasted) {
        QGuiApplication::clipboard()->setText(entry.text);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeByKeys(keys, entry.text);
    }
}

class StoredText : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"fire basics.txt", "settings.ini"})
            QFile::remove(GetProgramFilePath(QString::fromLatin1(name)));
        QDir(platform::FireRootPath()).removeRecursively();
        SetRunTaxYear(0);
        WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")), kCompleteBasics);
        WriteAll(GetProgramFilePath(QStringLiteral("Quorral.exe")), "stand-in");
        m_documents = testing_support::NewTempFolder(QStringLiteral("stored-text"));
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        // A record a clean file is made of.
        int index = 0;
        StoreRecordTable(*m_doc.GetViewData(FormId::F1099NEC), index, {CleanRow(FormId::F1099NEC)},
                         g_formFieldCount[FormId::F1099NEC]);
        SetFireDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
        SetFireReviewRunner([this](QWidget*, FormId, const QString& path,
                                   const std::vector<FireIssue>&) { m_reviews << path; });
    }
    void TearDown() override {
        SetFireDialogRunner({});
        SetFireReviewRunner({});
        SetCurrentDocument(nullptr);
        SetRunTaxYear(0);
        QFile::remove(GetProgramFilePath(QStringLiteral("Quorral.exe")));
    }

    // Every entry into every box, stored every way the dialog stores it.
    void Refuses(Storing& s) {
        SCOPED_TRACE(s.name);
        testing_support::ShowActive(*s.window);
        std::vector<QWidget*> listed = s.notStored;
        for (const Box& box : s.boxes)
            listed.push_back(box.box);
        if (s.digitsAlone)
            listed.push_back(s.digitsAlone);
        for (QWidget* box : TextBoxes(s.window))
            EXPECT_NE(std::find(listed.begin(), listed.end(), box), listed.end())
                << "a text box the table leaves out: " << ControlId(box);
        const QStringList folders = {ProgramFolder(), FireRoot(), m_documents};
        if (s.digitsAlone) {
            const QString loaded = Text(s.digitsAlone);
            for (const Entry& entry : kEntries) {
                Put(s.digitsAlone, entry);
                EXPECT_FALSE(Text(s.digitsAlone).contains(entry.character));
            }
            SetText(s.digitsAlone, loaded, -1);
        }
        for (Box& box : s.boxes) {
            SCOPED_TRACE(box.caption.toStdString());
            auto* list = qobject_cast<QComboBox*>(box.box);
            const QString loaded = Text(box.box);
            const int loadedIndex = list ? list->currentIndex() : -1;
            for (const Entry& entry : kEntries) {
                SCOPED_TRACE(entry.pasted ? "pasted" : "typed");
                for (const Store& store : box.stores) {
                    SCOPED_TRACE(store.what);
                    const std::map<QString, QByteArray> before = Files(folders);
                    Put(box.box, entry);
                    ASSERT_EQ(Text(box.box).toStdString(), entry.text.toStdString());
                    // The filer goes on to the button, away from the box.
                    box.box->clearFocus();
                    const qsizetype said = m_ui->messages.size();
                    store.act();
                    ASSERT_EQ(m_ui->messages.size(), said + 1);
                    const platform::RecordingUi::Message& message = m_ui->messages.back();
                    EXPECT_EQ(message.text.toStdString(),
                              QStringLiteral("\"%1\" in box \"%2\" holds %3, a character the "
                                             "document cannot hold. Type the text without it.")
                                  .arg(entry.shown, box.caption, entry.named)
                                  .toStdString());
                    EXPECT_EQ(message.caption.toStdString(),
                              (store.caption.isEmpty() ? s.caption : store.caption).toStdString());
                    EXPECT_EQ(message.icon, platform::MessageIcon::Error);
                    EXPECT_TRUE(s.window->isVisible());
                    // An editable list keeps the focus itself, for its line.
                    EXPECT_TRUE(s.window->focusWidget() == box.box ||
                                s.window->focusWidget() == KeysTarget(box.box));
                    EXPECT_EQ(Text(box.box).toStdString(), entry.text.toStdString());
                    EXPECT_TRUE(Files(folders) == before) << "a file was written";
                    SetText(box.box, loaded, loadedIndex);
                }
            }
        }
        EXPECT_TRUE(m_reviews.isEmpty()) << m_reviews.join(u' ').toStdString();
    }

public:
    // The dialogs and views that store text, each open on the screen in turn.
    void TransmitterDialog();
    void FireWizard();
    void Form1096View();
    void PrintOptions();

protected:
    platform::ScopedRecordingUi m_ui;
    ScopedDateClock m_clock{QDateTime(QDate(2025, 9, 11), QTime(10, 0))};
    CPanelwrightDoc m_doc;
    QString m_documents;
    QStringList m_reviews;
};

// The transmitter's boxes, by their labels: every text box of the transmitter block is stored.
std::vector<Box> TransmitterBoxes(const TransmitterControls& c, const std::vector<Store>& stores) {
    std::vector<Box> boxes;
    for (const auto& [edit, caption] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
             {c.tcc, "Transmitter control code"},
             {c.name, "Transmitter name"},
             {c.nameContinuation, "Transmitter name (cont.)"},
             {c.companyName, "Company name"},
             {c.companyContinuation, "Company name (cont.)"},
             {c.address, "Company mailing address"},
             {c.city, "Company City"},
             {c.zip, "Company Zip Code"},
             {c.contactName, "Contact name"},
             {c.contactPhone, "Contact phone number & extension"},
             {c.contactEmail, "Contact e-mail"}})
        boxes.push_back({edit, QString::fromLatin1(caption), stores});
    return boxes;
}

} // namespace

// Transmitter Record Information: Save, Ok and closing save "fire basics.txt".
void StoredText::TransmitterDialog() {
    CTransmitterDlg dialog;
    Storing s{"transmitter", &dialog, QStringLiteral("Transmitter Record Information")};
    s.boxes =
        TransmitterBoxes(dialog.Controls(), {Click("Save", &dialog, 1169), Click("Ok", &dialog, 1),
                                             Escape("closed", &dialog)});
    s.digitsAlone = dialog.Controls().ein;
    Refuses(s);
}

// The FIRE wizard: Save, Create & Review (the T record), Proceed to Transmit (the upload
// program's "settings.ini") and closing; it saves as the filer types, but not such a text.
void StoredText::FireWizard() {
    CFireNec wizard;
    wizard.EnsureControls();
    wizard.OutputPathEdit()->setText(
        platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-NEC/fire.txt")));
    // A clean file made and reviewed, so that Proceed hands it over.
    wizard.OnCreateAndReview();
    ASSERT_EQ(m_reviews.size(), 1) << m_ui->messages.value(0).text.toStdString();
    ASSERT_TRUE(wizard.ProceedButton()->isEnabled());
    m_reviews.clear();
    m_ui->messages.clear();
    Storing s{"FIRE wizard", &wizard, wizard.windowTitle()};
    s.boxes = TransmitterBoxes(
        wizard.Transmitter(),
        {Click("Save", &wizard, wizard.Form().saveButtonId),
         Click("Create & Review", &wizard, wizard.Form().createButtonId),
         Click("Proceed to Transmit", &wizard, fire_wizard_ids::kProceedToTransmit),
         Escape("closed", &wizard)});
    s.digitsAlone = wizard.Transmitter().ein;
    // The path of the file to write, which names a file on the disk.
    s.notStored = {wizard.OutputPathEdit()};
    Refuses(s);
    EXPECT_TRUE(m_ui->started.isEmpty());
    EXPECT_TRUE(ReadAll(wizard.OutputPathEdit()->text()).startsWith("T2025"));
}

// The Form 1096 view: each Save button beside its boxes keeps them in their file; the document
// keeps the boxes of the form (the title and the date live in their files alone), and the
// printed form and its preview show them.
void StoredText::Form1096View() {
    InstallFormViews();
    CMainFrame frame(m_doc);
    ASSERT_TRUE(frame.Create());
    m_doc.InitialUpdateAllViews();
    frame.SwitchToView(C1096::kViewNumber);
    auto* view = static_cast<C1096*>(frame.GetView(C1096::kViewNumber));
    ASSERT_NE(view, nullptr);
    // Every print dialog is closed as it opens: the page is not printed.
    forms::ScopedDialogRunner noPrint([](QDialog&) { return int(QDialog::Rejected); });
    const QString path = m_documents + QStringLiteral("/taxes.ten");
    const std::vector<Store> document = {
        // The main frame says why the document was not saved.
        {"File Save", [&frame, path] { frame.OnFileSaveAs(path); }, QStringLiteral("Tallyrex")},
        {"File Print", [&frame] { frame.OnCommand(cmd::kFilePrint); }},
        {"Print Preview", [&frame] { frame.OnCommand(cmd::kFilePrintPreview); }}};
    const auto with = [&](std::vector<Store> stores, int saveId) {
        if (saveId)
            stores.insert(stores.begin(), Click("its Save", view, saveId));
        return stores;
    };
    const struct {
        int id;
        const char* caption;
        int saveId;
        bool inDocument;
    } kBoxes[] = {
        {2842, "Filer's name", C1096::kSaveFilerId, true},
        {2843, "Filer's street address", C1096::kSaveFilerId, true},
        {2844, "Filer's city", C1096::kSaveFilerId, true},
        {C1096::kStateComboId, "Filer's state", 0, true},
        {2846, "Filer's ZIP code", C1096::kSaveFilerId, true},
        {2847, "Name of person to contact", C1096::kSaveContactId, true},
        {2848, "Telephone number", C1096::kSavePhoneId, true},
        {2643, "Email address", C1096::kSaveEmailId, true},
        {2644, "Fax number", C1096::kSaveFaxId, true},
        {5500, "1 Employer identification number", 0, true},
        {5501, "2 Social security number", 0, true},
        {5502, "3 Total number of forms", 0, true},
        {5503, "4 Federal income tax withheld", 0, true},
        {5504, "5 Total amount reported with this Form 1096", 0, true},
        {C1096::kTitleEditId, "Title", C1096::kSaveTitleId, false},
        {C1096::kDateEditId, "Date", C1096::kSaveDateId, false},
    };
    Storing s{"Form 1096 view", &frame, QStringLiteral("Form 1096")};
    for (const auto& b : kBoxes) {
        std::vector<Store> stores = with(b.inDocument ? document : std::vector<Store>{}, b.saveId);
        s.boxes.push_back({Control(view, b.id), QString::fromLatin1(b.caption), stores});
    }
    // Other views' boxes are their own.
    for (QWidget* box : TextBoxes(&frame))
        if (!view->isAncestorOf(box))
            s.notStored.push_back(box);
    Refuses(s);
    CMainFrame::SetFormViewFactory(nullptr);
}

namespace {

// The words of an offset's label in a message.
QString OffsetWords(const char* label) {
    static const std::map<std::string, QString> kWords = {
        {"left =", QStringLiteral("left")},
        {"top 1 =", QStringLiteral("top 1")},
        {"top 2 =", QStringLiteral("top 2")},
        {"top 3 =", QStringLiteral("top 3")},
        {"Q5 left offset =", QStringLiteral("Q5 left offset")},
    };
    const auto found = kWords.find(label);
    EXPECT_NE(found, kWords.end()) << label;
    return found != kWords.end() ? found->second : QString();
}

} // namespace

// The print options: the contact data of Form 1096, its offsets, the mailing addresses, and each
// form's offsets and face positions.
void StoredText::PrintOptions() {
    {
        CPrint1096ContactInformationDlg dialog(nullptr);
        Storing s{"1096 contact", &dialog, QStringLiteral("Print 1096 Contact Information")};
        const char* captions[] = {"Name of person to contact", "Telephone number", "Email address",
                                  "Fax number"};
        for (int i = 0; i < 4; ++i)
            s.boxes.push_back(
                {dialog.Edit(i), QString::fromLatin1(captions[i]), {Click("OK", &dialog, 1)}});
        Refuses(s);
    }
    {
        CPrintTable1096Dlg dialog(nullptr);
        Storing s{"1096 offsets", &dialog, QStringLiteral("Print Options")};
        const char* labels[] = {"left =", "top 1 =", "top 2 =", "top 3 ="};
        for (int i = 0; i < 4; ++i)
            s.boxes.push_back({dialog.OffsetEdit(i),
                               OffsetWords(labels[i]),
                               {Click("Save", &dialog, 1166), Click("OK", &dialog, 1)}});
        // The payment year is taken by its place in the list.
        s.notStored = {dialog.YearCombo()};
        Refuses(s);
    }
    {
        CMailingAddresses dialog(nullptr);
        Storing s{"mailing addresses", &dialog, QStringLiteral("Adjust Mailing Addresses")};
        const QString payer = QStringLiteral("Payer Name / Address / City, State  ZIP");
        const QString payee = QStringLiteral("Payee Name / Address / City, State  ZIP");
        const QString generic[] = {payer, QStringLiteral("TIN's"), payee};
        for (int i = 0; i < 6; ++i)
            s.boxes.push_back({dialog.GenericEdit(i),
                               QStringLiteral("Generic Envelopes: %1, %2")
                                   .arg(generic[i / 2], i % 2 ? u"top" : u"left"),
                               {Click("its Save", &dialog, 5458), Click("OK", &dialog, 1)}});
        const QString duplex[] = {payer, payee};
        for (int i = 0; i < 4; ++i)
            s.boxes.push_back({dialog.DuplexEdit(i),
                               QStringLiteral("Duplex Envelopes: %1, %2")
                                   .arg(duplex[i / 2], i % 2 ? u"top" : u"left"),
                               {Click("its Save", &dialog, 5454), Click("OK", &dialog, 1)}});
        Refuses(s);
    }
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->printOptions)
            continue;
        const PrintOptionsFormDef& form = *def->printOptions;
        CPrintTableDlg dialog(form, nullptr, QStringLiteral("B"));
        Storing s{std::string(def->info.longName) + " print options", &dialog,
                  QString::fromLatin1(form.caption)};
        const std::vector<Store> stores =
            form.okWritesOffsets
                ? std::vector<Store>{Click("Save", &dialog, 1166), Click("OK", &dialog, 1)}
                : std::vector<Store>{Click("Save", &dialog, 1166)};
        for (size_t i = 0; i < form.offsets.size(); ++i)
            if (!form.offsets[i].hidden)
                s.boxes.push_back({dialog.OffsetEdit(static_cast<int>(i)),
                                   OffsetWords(form.offsets[i].label), stores});
        s.notStored = {dialog.YearCombo()};
        Refuses(s);
        if (!form.faceOffsets)
            continue;
        CChangeFormDlg change(*form.faceOffsets, nullptr);
        Storing c{std::string(def->info.longName) + " change form", &change,
                  QStringLiteral("Change Form")};
        for (size_t i = 0; i < form.faceOffsets->offsets.size(); ++i)
            c.boxes.push_back({change.OffsetEdit(static_cast<int>(i)),
                               OffsetWords(form.faceOffsets->offsets[i].label),
                               {Click("Save", &change, 1166)}});
        Refuses(c);
    }
}

// Every text box of every dialog and view that stores text outside the record popups.
TEST_F(StoredText, EveryBoxRefusesACharacterTheDocumentCannotHoldWhereItIsStored) {
    for (const auto& [name, dialog] : {std::pair{"transmitter", &StoredText::TransmitterDialog},
                                       std::pair{"FIRE wizard", &StoredText::FireWizard},
                                       std::pair{"Form 1096", &StoredText::Form1096View},
                                       std::pair{"print options", &StoredText::PrintOptions}}) {
        SCOPED_TRACE(name);
        (this->*dialog)();
    }
}

// Two boxes hold such a character: Create & Review names the first and writes nothing, then the
// second once the first is mended; mended, the file holds what was typed, and the T record too.
TEST_F(StoredText, TheWizardNamesEachBoxInTurnAndFilesTheMendedText) {
    CFireNec wizard;
    testing_support::ShowActive(wizard);
    const QString out =
        platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-NEC/fire.txt"));
    wizard.OutputPathEdit()->setText(out);
    const TransmitterControls& c = wizard.Transmitter();
    Put(c.companyName, {QStringLiteral("NORTHWIND \u03a9 LLC"), {}, {}, {}, false});
    Put(c.contactName, {QStringLiteral("JANE \u4e2d ROE"), {}, {}, {}, true});
    const auto refusal = [&](const QString& typed, const QString& box, const QString& character) {
        return QStringLiteral("\"%1\" in box \"%2\" holds \"%3\", a character the document "
                              "cannot hold. Type the text without it.")
            .arg(typed, box, character)
            .toStdString();
    };
    QTest::mouseClick(wizard.CreateButton(), Qt::LeftButton);
    ASSERT_EQ(m_ui->messages.size(), 1);
    EXPECT_EQ(m_ui->messages[0].text.toStdString(),
              refusal(QStringLiteral("NORTHWIND \u03a9 LLC"), QStringLiteral("Company name"),
                      QStringLiteral("\u03a9")));
    EXPECT_EQ(wizard.focusWidget(), c.companyName);
    Put(c.companyName, {QStringLiteral("NORTHWIND LLC"), {}, {}, {}, false});
    QTest::mouseClick(wizard.CreateButton(), Qt::LeftButton);
    ASSERT_EQ(m_ui->messages.size(), 2);
    EXPECT_EQ(m_ui->messages[1].text.toStdString(),
              refusal(QStringLiteral("JANE \u4e2d ROE"), QStringLiteral("Contact name"),
                      QStringLiteral("\u4e2d")));
    EXPECT_EQ(wizard.focusWidget(), c.contactName);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(m_reviews.isEmpty());
    EXPECT_FALSE(ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt"))).contains('?'));

    Put(c.contactName, {QStringLiteral("JANE ROE"), {}, {}, {}, true});
    QTest::mouseClick(wizard.CreateButton(), Qt::LeftButton);
    EXPECT_EQ(m_ui->messages.size(), 2);
    EXPECT_EQ(m_reviews, QStringList(out));
    const QByteArray t = ReadAll(out).left(750);
    EXPECT_EQ(t.mid(109, 40), QByteArray("NORTHWIND LLC").leftJustified(40));
    EXPECT_EQ(t.mid(303, 40), QByteArray("JANE ROE").leftJustified(40));
    const QByteArray basics = ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt")));
    EXPECT_TRUE(basics.contains("\r\nNORTHWIND LLC\r\n")) << basics.toStdString();
    EXPECT_TRUE(basics.contains("\r\nJANE ROE\r\n")) << basics.toStdString();
}

// The refusal through the real message box: over the dialog, with its caption and the error
// icon; once it is closed, the box has the focus and the text the filer typed.
TEST_F(StoredText, TheRealMessageBoxSaysItOverTheDialog) {
    platform::QtUi real;
    platform::UserInterface* recording = platform::SetUi(&real);
    CTransmitterDlg dialog;
    testing_support::ShowActive(dialog);
    QLineEdit* contact = dialog.Controls().contactName;
    Put(contact, {QStringLiteral("JANE \u4e2d ROE"), {}, {}, {}, true});
    QString said;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        said = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    platform::SetUi(recording);
    EXPECT_EQ(said.toStdString(),
              "\"JANE \u4e2d ROE\" in box \"Contact name\" holds \"\u4e2d\", a character the "
              "document cannot hold. Type the text without it.");
    EXPECT_EQ(caption, QStringLiteral("Transmitter Record Information"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(owner, &dialog);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(contact->hasFocus());
    EXPECT_EQ(contact->text(), QStringLiteral("JANE \u4e2d ROE"));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt"))), kCompleteBasics);
}
