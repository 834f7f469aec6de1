#include "app/1099Welcome.h"

#include "dialogkit/EditBoxControls.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "app/FunctionsUpdate.h"
#include "app/MainFrm.h"
#include "formdefs/FormDefinition.h"
#include "formview/CommandIds.h"
#include "platform/Ui.h"

#include <QBasicTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

C1099Welcome::TransmitterHooks g_transmitterHooks;
std::vector<C1099Welcome*> g_welcomeViews;
std::function<void(QWidget*)> g_oneStepHook;
std::function<void(QWidget*)> g_printHook;

struct FormItem {
    std::string text;
    int command;
};

// The forms the menu offers in view-number order; a restricted form last, marked so.
const std::vector<FormItem>& FormItems() {
    static const std::vector<FormItem> items = [] {
        std::vector<FormItem> listed;
        std::vector<FormItem> restricted;
        for (const ViewInfo& view : GetViewTable()) {
            if (!view.form || !view.menuText)
                continue;
            if (GetFormDefinition(*view.form).shell.restricted)
                restricted.push_back({std::string(view.menuText) + " (Restricted)", view.command});
            else
                listed.push_back({view.menuText, view.command});
        }
        listed.insert(listed.end(), restricted.begin(), restricted.end());
        return listed;
    }();
    return items;
}

struct HelpLink {
    const char* caption;
    const char* path;
};

constexpr HelpLink kHelpLinks[6] = {
    {"Sample excel worksheets.", "/support/import/index.htm"},
    {"How to import data.", "/support/fire/how-to-import-data.htm"},
    {"End of paper filing.", "/support/fire/paper-filing.htm"},
    {"Electronic filing support.", "/support/index.htm"},
    {"We can efile on your behalf.", "/support/fire/efile-on-our-behalf.htm"},
    {"Quick tutorial (Video).", "/support/fire/software-tutorial.htm"}};

constexpr int kWelcomeTimerMs = 2500;

} // namespace

void C1099Welcome::SetTransmitterHooks(TransmitterHooks hooks) {
    g_transmitterHooks = std::move(hooks);
}

void C1099Welcome::SetPrintHook(std::function<void(QWidget*)> hook) {
    g_printHook = std::move(hook);
}

bool C1099Welcome::OnCommand(int id) {
    if (id == cmd::kFilePrint || id == cmd::kFilePrintDirect) {
        if (g_printHook)
            g_printHook(this);
        return true;
    }
    return CFormOptions::OnCommand(id);
}

bool C1099Welcome::IsCommandEnabled(int id, bool* handled) const {
    if (id == cmd::kFilePrint || id == cmd::kFilePrintDirect) {
        *handled = true;
        return static_cast<bool>(g_printHook);
    }
    // No form is shown, so there is nothing to preview.
    if (id == cmd::kFilePrintPreview) {
        *handled = true;
        return false;
    }
    return CFormOptions::IsCommandEnabled(id, handled);
}

void C1099Welcome::SetOneStepSettingsHook(std::function<void(QWidget*)> hook) {
    g_oneStepHook = std::move(hook);
}

QString C1099Welcome::HelpPageAddress(const QString& path) {
    return SupportPageAddress(path);
}

C1099Welcome::C1099Welcome(QWidget* parent)
    : CFormOptions(kWelcomeViewNumber, parent), m_timer(new QBasicTimer) {
    g_welcomeViews.push_back(this);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_welcome = new QLabel(this);
    m_welcome->hide();
    layout->addWidget(m_title);
    layout->addWidget(m_welcome);

    auto* intro = new QLabel(
        QStringLiteral("Import, print and securely transmit information returns directly to the "
                       "IRS. You must electronically file if you have 10 or more information "
                       "returns."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* body = new QGridLayout;
    auto* pick = new QLabel(QStringLiteral("Select the form from the box below. Or click the "
                                           "Forward or Back buttons above to advance to the next "
                                           "screen."),
                            this);
    pick->setWordWrap(true);
    body->addWidget(pick, 0, 0);
    m_formList = new QListWidget(this);
    m_formList->setObjectName(QStringLiteral("formList"));
    m_formList->setFlow(QListView::TopToBottom);
    m_formList->setWrapping(true);
    m_formList->setResizeMode(QListView::Adjust);
    m_formList->setGridSize(QSize(150, 22));
    QPalette listPalette = m_formList->palette();
    listPalette.setColor(QPalette::Base, Qt::white); // lists stay white; only edits are tinted
    m_formList->setPalette(listPalette);
    body->addWidget(m_formList, 1, 0);

    auto* side = new QVBoxLayout;
    auto* transmitterNote = new QLabel(QStringLiteral("Complete the transmitter record information."), this);
    side->addWidget(transmitterNote);
    m_transmitterButton = new QPushButton(QStringLiteral("Transmitter Information"), this);
    m_transmitterButton->setObjectName(QStringLiteral("transmitterButton"));
    side->addWidget(m_transmitterButton);

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    m_groupCaption = new QLabel(group);
    groupLayout->addWidget(m_groupCaption);
    m_oneStepButton = new QPushButton(QStringLiteral("Adjust Velloro Settings"), group);
    m_oneStepButton->setObjectName(QStringLiteral("oneStepButton"));
    groupLayout->addWidget(m_oneStepButton);
    side->addWidget(group);

    side->addWidget(new QLabel(QStringLiteral("Sample excel import files can be downloaded here:"), this));
    for (const HelpLink& link : kHelpLinks) {
        auto* label = new QLabel(this);
        label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(QString::fromLatin1(link.path), QString::fromLatin1(link.caption)));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, &C1099Welcome::OnLinkActivated);
        side->addWidget(label);
    }
    side->addStretch();
    body->addLayout(side, 1, 1);
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 2);
    layout->addLayout(body, 1);

    // Clicks and Enter open a form; the current row also moves on focus alone, so it opens nothing.
    const auto open = [this](QListWidgetItem* item) { SelectListItem(m_formList->row(item)); };
    connect(m_formList, &QListWidget::itemClicked, this, open);
    connect(m_formList, &QListWidget::itemActivated, this, open);
    connect(m_transmitterButton, &QPushButton::clicked, this, &C1099Welcome::OnTransmitterButton);
    connect(m_oneStepButton, &QPushButton::clicked, this, &C1099Welcome::OnOneStepButton);
}

C1099Welcome::~C1099Welcome() {
    std::erase(g_welcomeViews, this);
    delete m_timer;
}

void C1099Welcome::RefreshTransmitterStatus() {
    for (C1099Welcome* view : g_welcomeViews)
        if (view->m_initialised)
            view->ShowTransmitterStatus();
}

void C1099Welcome::OnInitialUpdate() {
    if (m_initialised)
        return;
    m_initialised = true;
    StyleTitleStatic(m_title, QStringLiteral("1097, 1098, 1099, W-2G Electronic Filing Software"));
    StyleTitleStatic(m_welcome, QStringLiteral("Welcome (Tax Year 2024)"));
    {
        const QSignalBlocker block(m_formList);
        m_formList->clear();
        for (const FormItem& item : FormItems())
            m_formList->addItem(QString::fromLatin1(item.text));
        m_formList->setCurrentRow(-1);
    }
    StyleTitleStatic(m_groupCaption, QStringLiteral("One-Step Processing"));
    StartUpdateProgram();
    StyleListButton(m_transmitterButton, QStringLiteral("Transmitter Status"));
    m_transmitterButton->setEnabled(static_cast<bool>(g_transmitterHooks.runDialog));
    ShowTransmitterStatus();
    StyleListButton(m_oneStepButton, QStringLiteral("Velloro"));
    m_oneStepButton->setEnabled(static_cast<bool>(g_oneStepHook));
    m_timer->start(kWelcomeTimerMs, this);
}

void C1099Welcome::ShowTransmitterStatus() {
    if (!g_transmitterHooks.status)
        return;
    const QString status = g_transmitterHooks.status();
    if (status == QStringLiteral("complete"))
        SetStatusButton(m_transmitterButton, status, QStringLiteral("Complete Transmitter Information"));
    else if (status == QStringLiteral("incomplete"))
        SetStatusButton(m_transmitterButton, status,
                        QStringLiteral("Incomplete Transmitter Information"));
}

void C1099Welcome::OnTransmitterButton() {
    if (g_transmitterHooks.runDialog && g_transmitterHooks.runDialog(this))
        ShowTransmitterStatus();
}

void C1099Welcome::OnOneStepButton() {
    if (g_oneStepHook)
        g_oneStepHook(this);
}

void C1099Welcome::OnLinkActivated(const QString& link) {
    OpenSupportPage(link);
}

void C1099Welcome::SelectListItem(int index) {
    if (index < 0 || index >= static_cast<int>(FormItems().size()))
        return;
    if (CMainFrame* frame = GetMainFrame())
        frame->OnCommand(FormItems()[static_cast<size_t>(index)].command);
}

bool C1099Welcome::IsTimerRunning() const { return m_timer->isActive(); }

void C1099Welcome::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer->timerId()) {
        CFormOptions::timerEvent(event);
        return;
    }
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->GetCurrentFormName() == QStringLiteral("Welcome"))
        m_timer->stop();
}
