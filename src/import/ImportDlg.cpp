#include "import/ImportDlg.h"

#include "controls/HotEdit.h"
#include "controls/PathLabel.h"
#include "controls/PicturePanel.h"
#include "dialogkit/EditBoxControls.h"
#include "document/FilerValues.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "formdefs/FormDefinition.h"
#include "import/FunctionsImport.h"
#include "import/ImportRunner.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The folder of the last workbook chosen or typed, kept in the profile so the next Browse
// starts there rather than in the home folder.
QString LastWorkbookFolder() {
    auto profile = platform::OpenProfile();
    const QString folder = profile->value(platform::profile_keys::kImportSection + QLatin1Char('/') +
                                          platform::profile_keys::kLastFolder)
                               .toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberWorkbookFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    auto profile = platform::OpenProfile();
    profile->setValue(platform::profile_keys::kImportSection + QLatin1Char('/') +
                          platform::profile_keys::kLastFolder,
                      info.absolutePath());
}

QString ChooseWorkbook(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QString(), LastWorkbookFolder(),
                                        WorkbookFileFilter());
}

WorkbookChooser& Chooser() {
    static WorkbookChooser chooser = &ChooseWorkbook;
    return chooser;
}

const QStringList kTinTypes = {QStringLiteral("EIN"), QStringLiteral("SSN"), QStringLiteral("ITIN"),
                               QStringLiteral("ATIN"), QStringLiteral("N/A")};

// A column's text in a box of a form without a record layout control for its field.
void SetControlText(QWidget* control, const std::string& text) {
    // A line ends with CR LF, or a CR alone where the import made lines of a "|".
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n?"));
    const QString value = platform::FromWin1252(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(QString(value).replace(kLineEnd, QStringLiteral(" / ")));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(QString(value).replace(kLineEnd, QStringLiteral("\n")));
}

// The popup's control of a field, for looking only; null where the field has none.
QWidget* PopupControl(FormId formId, int field) {
    const layout::FieldControl* def = layout::GetFieldControl(formId, field);
    if (!def || def->kind == layout::ControlKind::None)
        return nullptr;
    QWidget* control = MakeFieldControl(formId, *def);
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setReadOnly(true);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        lines->setReadOnly(true);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(-1); // nothing read yet
    return control;
}

// Whether the popup has a box for a field.
bool PopupHasField(FormId formId, int field) {
    const layout::FieldControl* def = layout::GetFieldControl(formId, field);
    return def && def->kind != layout::ControlKind::None;
}

// Whether the popup shows a field's box: one the form leaves hidden it shows only while it
// holds a value (a reserved box), and the preview shows the column read into it.
bool PopupShowsField(FormId formId, int field) {
    return PopupHasField(formId, field) &&
           (!layout::GetFieldControl(formId, field)->hidden ||
            layout::IsReservedField(formId, field));
}

} // namespace

void SetWorkbookChooser(WorkbookChooser chooser) {
    Chooser() = chooser ? std::move(chooser) : WorkbookChooser(&ChooseWorkbook);
}

QString WorkbookFileFilter() {
    return QStringLiteral("Workbooks (*.xls *.xlsx);;All Files (*)");
}

namespace {

void BrowseThenFill(QLineEdit* pathEdit, QComboBox* sheetCombo,
                    void (*fill)(QLineEdit*, QComboBox*)) {
    const QString path = Chooser()(pathEdit ? pathEdit->window() : nullptr);
    if (path.isEmpty() || !pathEdit)
        return;
    pathEdit->setText(path);
    RememberWorkbookFolder(path);
    fill(pathEdit, sheetCombo);
}

} // namespace

void BrowseForWorkbook(QLineEdit* pathEdit, QComboBox* sheetCombo) {
    BrowseThenFill(pathEdit, sheetCombo, &FillSheetNameCombo);
}

void BrowseForWorkbookTwin(QLineEdit* pathEdit, QComboBox* sheetCombo) {
    BrowseThenFill(pathEdit, sheetCombo, &FillSheetNameComboTwin);
}

void FillSheetNameComboTwin(QLineEdit* pathEdit, QComboBox* sheetCombo) {
    FillSheetNameCombo(pathEdit, sheetCombo);
}

void FillSheetNameCombo(QLineEdit* pathEdit, QComboBox* sheetCombo) {
    if (!pathEdit || !sheetCombo)
        return;
    if (GetWorkbookKind(pathEdit->text()) == WorkbookKind::None)
        return;
    const std::vector<std::string> names = ListWorkbookSheets(pathEdit->text());
    if (names.empty())
        return;
    sheetCombo->clear();
    for (const std::string& name : names)
        sheetCombo->addItem(platform::FromWin1252(name));
    sheetCombo->setCurrentIndex(0);
}

const ImportDialogInfo* GetImportDialogInfo(FormId formId) {
    return GetFormDefinition(formId).import;
}

std::string GetForm8949CodeText(const std::string& code) {
    if (code == "A")
        return "Short-term transaction for\r\nwhich the cost or other basis\r\nis being reported "
               "to the IRS.";
    if (code == "B")
        return "Short-term transaction for\r\nwhich the cost or other basis\r\nis not being "
               "reported to the IRS.";
    if (code == "D")
        return "Long-term transaction for\r\nwhich the cost or other basis\r\nis being reported to "
               "the IRS.";
    if (code == "E")
        return "Long-term transaction for\r\nwhich the cost or other basis\r\nis not being "
               "reported to the IRS.";
    if (code == "X")
        return "Transaction if you cannot\r\ndetermine whether the recipient\r\nshould check Box B "
               "or Box E on\r\n"
               "Form 8949 because the holding\r\nperiod is unknown.";
    return code;
}

CImportPanel::CImportPanel(FormId formId, QWidget* parent)
    : QWidget(parent), m_layout(GetXlFormLayout(formId)), m_info(GetImportDialogInfo(formId)),
      m_pathEdit(new CHotEditGrey(this)), m_sheetCombo(new QComboBox(this)),
      m_browseButton(new QPushButton(QStringLiteral("Browse"), this)),
      m_testButton(new QPushButton(QStringLiteral("Test"), this)),
      m_importButton(new QPushButton(QStringLiteral("Import"), this)) {
    setAcceptDrops(m_info && m_info->acceptsDrops);
    SetControlId(m_pathEdit, m_info ? m_info->pathEditId : 0);
    SetControlId(m_browseButton, m_info ? m_info->browseId : 0);
    SetControlId(m_testButton, kImportTestButtonId);
    SetControlId(m_importButton, kImportButtonId);
    SetControlId(m_sheetCombo, kImportSheetComboId);
    m_sheetCombo->setEditable(true);
    // Enter belongs to the path until a sheet is listed: it lists the sheets (see eventFilter)
    // and only then does Import become the default.
    for (QPushButton* button : {m_browseButton, m_testButton, m_importButton})
        button->setAutoDefault(false);
    m_pathEdit->installEventFilter(this);
    ShowPathWholeUnderTheMouse(m_pathEdit);
    connect(m_sheetCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_importButton->setDefault(index >= 0 && m_sheetCombo->count() > 0);
    });

    auto* instructions = new QGroupBox(QStringLiteral("Instructions"), this);
    auto* grid = new QGridLayout(instructions);
    const bool here = m_info && m_info->hereInstruction;
    grid->addWidget(
        new QLabel(here ? QStringLiteral("1.  Find the *.xls or *.xlsx file to import here:")
                        : QStringLiteral("1.  Find the *.xls or *.xlsx file to import:"),
                   instructions),
        0, 0, 1, 4);
    grid->addWidget(m_pathEdit, 1, 0, 1, 3);
    grid->addWidget(m_browseButton, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("2.  Test the alignment here:"), instructions), 2, 0);
    grid->addWidget(m_testButton, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sheet name:"), instructions), 2, 2);
    grid->addWidget(m_sheetCombo, 2, 3);
    grid->addWidget(
        new QLabel(
            QStringLiteral("3.  Click Import to read in each line of data into the software:"),
            instructions),
        3, 0, 1, 2);
    grid->addWidget(m_importButton, 3, 2);
    if (m_info && m_info->perShareDecimals) {
        m_box3Decimals = new QCheckBox(QStringLiteral("4-decimal points (Box 3)"), instructions);
        m_box4Decimals = new QCheckBox(QStringLiteral("4-decimal points (Box 4)"), instructions);
        SetControlId(m_box3Decimals, kImport3921Box3DecimalsId);
        SetControlId(m_box4Decimals, kImport3921Box4DecimalsId);
        grid->addWidget(m_box3Decimals, 4, 0);
        grid->addWidget(m_box4Decimals, 4, 1);
    }

    auto* scroll = new QScrollArea(this);
    if (FindFormPicture(formId) && FindFormFace(formId) && layout::GetFormLayout(formId)) {
        m_face = new CPicturePanel(formId);
        BuildPicturePreview(m_face, formId);
        scroll->setWidget(m_face);
    } else {
        auto* area = new QWidget(scroll);
        BuildPreview(area);
        scroll->setWidget(area);
        scroll->setWidgetResizable(true);
    }
    m_scroll = scroll;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(instructions);
    layout->addWidget(scroll, 1);

    connect(m_browseButton, &QPushButton::clicked, this, &CImportPanel::OnClickedBrowse);
    connect(m_testButton, &QPushButton::clicked, this, &CImportPanel::OnClickedTestAlignment);
    // Enter and leaving the field both end the edit.
    connect(m_pathEdit, &QLineEdit::editingFinished, this,
            [this] { LoadSheetsOfTypedPath(false); });
    connect(m_importButton, &QPushButton::clicked, this, &CImportPanel::importRequested);
}

void CImportPanel::BuildPreview(QWidget* area) {
    auto* grid = new QGridLayout(area);
    if (!m_layout)
        return;
    int row = 0;
    for (const XlColumnSpec& def : m_layout->columns) {
        QWidget* control = MakePreviewControl(def, area);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
            edit->setMaximumHeight(48);
        // the void mark is read but not offered
        const bool offered = def.column != 0 || (m_info && m_info->voidColumnOffered);
        if (offered) {
            grid->addWidget(new QLabel(QString::fromStdString(XlColumnName(def.column)), area), row,
                            0);
            grid->addWidget(new QLabel(QString::fromStdString(def.caption), area), row, 1);
        }
        auto* cell = new QHBoxLayout;
        cell->addWidget(control, 1);
        if (def.step == XlFieldStep::DateWonParts) {
            // month, day and year of the date won
            for (int part = 1; part <= 2; ++part)
                cell->addWidget(MakePreviewControl(def, area, part), 1);
        }
        if (def.tinTypeComboId) {
            QWidget* types =
                m_layout->formId ? PopupControl(*m_layout->formId, def.tinTypeField) : nullptr;
            if (!types) {
                auto* combo = new QComboBox;
                combo->addItems(kTinTypes);
                types = combo;
            }
            types->setParent(area);
            SetControlId(types, def.tinTypeComboId);
            m_controls[def.tinTypeComboId] = types;
            cell->addWidget(types);
            // A TIN type the popup does not show is not shown here either.
            if (!m_layout->formId || !PopupShowsField(*m_layout->formId, def.tinTypeField)) {
                types->setVisible(false);
                types->setEnabled(false);
            }
        }
        grid->addLayout(cell, row, 2);
        if (!offered) {
            control->setVisible(false);
            control->setEnabled(false);
        }
        ++row;
    }
    grid->setRowStretch(row, 1);
}

void CImportPanel::BuildPicturePreview(CPicturePanel* face, FormId formId) {
    // The popup's picture and controls, each control at the rectangle of the field its column
    // fills, fitted to the face by the popup's own rules: a value shows here as the popup shows
    // it.
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    const auto units = [](const layout::DialogRect& r) {
        return PictureRect{r.x, r.y, r.width, r.height};
    };
    face->SetUnits({0, 0, form.pictureRect.x + form.pictureRect.width,
                    form.pictureRect.y + form.pictureRect.height},
                   units(form.pictureRect));
    std::vector<FaceField> placed;
    const auto place = [&](QWidget* control, int field) {
        const layout::FieldControl* def = layout::GetFieldControl(formId, field);
        if (!def || !PopupShowsField(formId, field)) {
            control->setVisible(false);
            control->setEnabled(false);
            return;
        }
        PictureRect rect = units(def->rect);
        // A combo's template height holds its list; on the form it is one line high.
        if (qobject_cast<QComboBox*>(control))
            rect.height = 12;
        face->Place(control, rect, field,
                    qobject_cast<QCheckBox*>(control) ? QString::fromUtf8(def->caption)
                                                      : QString());
        placed.push_back({control, field});
    };
    for (const XlColumnSpec& def : m_layout->columns) {
        QWidget* control = MakePreviewControl(def, face);
        place(control, def.field);
        // the void mark is read but not offered
        if (def.column == 0 && !(m_info && m_info->voidColumnOffered)) {
            control->setVisible(false);
            control->setEnabled(false);
        }
        if (def.step == XlFieldStep::DateWonParts)
            for (int part = 1; part <= 2; ++part)
                place(MakePreviewControl(def, face, part), def.field + part);
        if (def.tinTypeComboId) {
            QWidget* types = PopupControl(formId, def.tinTypeField);
            if (!types)
                types = new QComboBox;
            types->setParent(face);
            SetControlId(types, def.tinTypeComboId);
            m_controls[def.tinTypeComboId] = types;
            place(types, def.tinTypeField);
        }
    }
    face->Finish();
    // The picture's panel reaches as far as its boxes: a box lying past the picture's edge (a
    // description at its foot) would be cut there.
    const QRect boxes = face->childrenRect();
    face->resize(face->size().expandedTo(QSize(boxes.right() + 1, boxes.bottom() + 1)));
    // In the popup's order, the field's.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const FaceField& a, const FaceField& b) { return a.field < b.field; });
    FitFieldsToFace(*face, formId, placed);
    // Each box names the sheet column it is read from as well as itself.
    for (const XlColumnSpec& def : m_layout->columns) {
        const int parts = def.step == XlFieldStep::DateWonParts ? 3 : 1;
        for (int part = 0; part < parts; ++part)
            if (QWidget* control = Control(def.previewId + part))
                control->setToolTip(
                    QStringLiteral("Column %1: %2")
                        .arg(QString::fromStdString(XlColumnName(def.column)),
                             control->toolTip().isEmpty() ? QString::fromStdString(def.caption)
                                                          : control->toolTip()));
    }
}

QWidget* CImportPanel::MakePreviewControl(const XlColumnSpec& def, QWidget* area, int part) {
    // The popup's control of the column's field; a plain box where the field has none.
    QWidget* control =
        m_layout->formId ? PopupControl(*m_layout->formId, def.field + part) : nullptr;
    if (!control) {
        auto* edit = new CHotEdit;
        edit->setReadOnly(true);
        control = edit;
    }
    control->setParent(area);
    SetControlId(control, def.previewId + part);
    m_controls[def.previewId + part] = control;
    return control;
}

QWidget* CImportPanel::Control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

QString CImportPanel::Path() const {
    return m_pathEdit->text();
}

int CImportPanel::SheetIndex() const {
    // A path typed just before Import has not listed its sheets yet.
    if (m_sheetCombo->count() == 0)
        FillSheetNameCombo(m_pathEdit, m_sheetCombo);
    return m_sheetCombo->currentIndex();
}

void CImportPanel::LoadSheetsOfTypedPath(bool tellWhenUnreadable) {
    const QString path = m_pathEdit->text().trimmed();
    if (path.isEmpty())
        return;
    if (path == m_listedPath && m_sheetCombo->count() > 0)
        return;
    m_pathEdit->setText(path);
    m_sheetCombo->clear();
    m_listedPath.clear();
    FillSheetNameCombo(m_pathEdit, m_sheetCombo);
    if (m_sheetCombo->count() > 0) {
        m_listedPath = path;
        RememberWorkbookFolder(path);
    } else if (tellWhenUnreadable)
        platform::Ui().ShowMessage(
            QStringLiteral("The file \"%1\" could not be read as a workbook (*.xls or *.xlsx).")
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Import"), platform::MessageButtons::Ok,
            platform::MessageIcon::Error);
}

XlImportOptions CImportPanel::Options() const {
    XlImportOptions options;
    if (m_box3Decimals && m_box3Decimals->isChecked())
        options.box3Decimals = 4;
    if (m_box4Decimals && m_box4Decimals->isChecked())
        options.box4Decimals = 4;
    return options;
}

void CImportPanel::OnClickedBrowse() {
    BrowseForWorkbook(m_pathEdit, m_sheetCombo);
    if (m_sheetCombo->count() > 0)
        m_listedPath = m_pathEdit->text();
}

void CImportPanel::ShowColumn(const XlColumnSpec& def, const std::string& text,
                              const std::vector<std::string>& record) {
    const auto cellOf = [&record](int field) {
        return field >= 0 && field < static_cast<int>(record.size())
                   ? record[static_cast<size_t>(field)]
                   : std::string();
    };
    // What the record the import makes holds, shown by the popup's own code.
    const std::optional<FormId> formId = m_layout->formId;
    const auto show = [&](int id, int field) {
        QWidget* control = Control(id);
        // A box hidden as in the popup (the filer's TIN type) holds its value there too.
        if (formId && PopupHasField(*formId, field) && control)
            ShowFieldValue(control, *formId, field, cellOf(field));
        else
            SetControlText(control, field == def.field ? text : cellOf(field));
    };
    const int parts = def.step == XlFieldStep::DateWonParts ? 3 : 1;
    for (int part = 0; part < parts; ++part)
        show(def.previewId + part, def.field + part);
    if (def.tinTypeComboId)
        show(def.tinTypeComboId, def.tinTypeField);
}

void CImportPanel::OnClickedTestAlignment() {
    if (!m_layout)
        return;
    LoadSheetsOfTypedPath(true);
    xl::BookPtr book(OpenWorkbook(m_pathEdit->text()));
    if (book)
        book->setReadColumns(XlLayoutColumnCount(*m_layout));
    xl::Sheet* sheet = GetWorkbookSheet(book.get(), m_sheetCombo->currentIndex());
    if (!sheet)
        return;
    const XlImportOptions options = Options();
    const std::vector<std::string> record =
        XlBuildRecordRow(*m_layout, book.get(), sheet, 1, options, nullptr);
    for (const XlColumnSpec& def : m_layout->columns)
        ShowColumn(def, XlPreviewText(def, book.get(), sheet, 1, options), record);
}

bool CImportPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pathEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LoadSheetsOfTypedPath(true);
            if (m_sheetCombo->count() > 0)
                m_sheetCombo->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CImportPanel::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CImportPanel::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    m_pathEdit->setText(urls.first().toLocalFile());
    FillSheetNameCombo(m_pathEdit, m_sheetCombo);
    event->acceptProposedAction();
}

namespace {

template <typename Dialog> CImportPanel* SetUpImportDialog(Dialog* dialog, FormId formId) {
    auto* panel = new CImportPanel(formId, dialog);
    const ImportDialogInfo* info = GetImportDialogInfo(formId);
    dialog->setWindowTitle(info ? QString::fromLatin1(info->caption) : QString());
    SetControlId(dialog, info ? info->dialogId : 0);
    dialog->StyleButtonWithTip(panel->BrowseButton(), QStringLiteral("Browse"));
    dialog->StyleButtonWithTip(panel->TestButton(), QStringLiteral("Test alignment"));
    dialog->StyleButtonWithTip(panel->ImportButton(), QStringLiteral("Import"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(panel);
    QObject::connect(panel, &CImportPanel::importRequested, dialog, &QDialog::accept);
    dialog->resize(720, 640);
    if (CPicturePanel* face = panel->Face()) {
        // The whole picture where the screen has room; a tall one (1098-C) scrolls.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48)
                                  : QSize(1900, 1000);
        const int band = panel->layout()->itemAt(0)->widget()->sizeHint().height();
        const int height = face->PictureData().scrolls ? 600 : face->height() + band + 40;
        dialog->resize(std::min(face->width() + 40, room.width()), std::min(height, room.height()));
    }
    return panel;
}

} // namespace

CImportDialog::CImportDialog(FormId formId, QWidget* parent) : CBaseDialog(parent) {
    m_panel = SetUpImportDialog(this, formId);
}

bool CImportDialog::UpdateData(bool save) {
    if (save) {
        m_path = m_panel->Path();
        m_sheetIndex = m_panel->SheetIndex();
        m_options = m_panel->Options();
    }
    return true;
}

CImportA::CImportA(QWidget* parent) : CBaseDialogImport(parent) {
    m_panel = SetUpImportDialog(this, FormId::F1099A);
}

bool CImportA::UpdateData(bool save) {
    if (save) {
        m_path = m_panel->Path();
        m_sheetIndex = m_panel->SheetIndex();
    }
    return true;
}

void SelectTinTypeByDashes(QComboBox* combo, const std::string& tin) {
    if (combo)
        combo->setCurrentIndex(TinTypeEntryByDashes(tin));
}

namespace {

std::string WindowText(const QWidget* edit) {
    if (const auto* line = qobject_cast<const QLineEdit*>(edit))
        return line->text().toStdString();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(edit))
        return plain->toPlainText().toStdString();
    return std::string();
}

} // namespace

std::string GetWindowFileExtension(const QWidget* edit) {
    return GetFileExtensionNoDot(WindowText(edit));
}

std::string GetWindowFileName(const QWidget* edit) {
    return GetFileNameFromPath(WindowText(edit));
}

std::string GetWindowFolder(const QWidget* edit) {
    return GetFolderFromPath(WindowText(edit));
}

bool RunImportCommand(QWidget* parent, FormId formId, WorkbookImportResult& result,
                      const ImportDialogRunner& runDialog, ImportRowSink* sink) {
    QString path;
    int sheetIndex = -1;
    XlImportOptions options;
    const ImportDialogInfo* info = GetImportDialogInfo(formId);
    if (!info)
        return false;
    if (info->onImportBase) {
        CImportA dialog(parent);
        if (RunDialog(dialog, runDialog) != QDialog::Accepted)
            return false;
        path = dialog.GetWorkbookPath();
        sheetIndex = dialog.GetSheetIndex();
    } else {
        CImportDialog dialog(formId, parent);
        if (RunDialog(dialog, runDialog) != QDialog::Accepted)
            return false;
        path = dialog.GetWorkbookPath();
        sheetIndex = dialog.GetSheetIndex();
        options = dialog.GetImportOptions();
        SaveImportOptions(formId, options);
    }
    if (path.isEmpty())
        return false;
    result = RunWorkbookImport(parent, formId, path, sheetIndex, options,
                               kImportProgressDelayMs, sink);
    return true;
}
