#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {

UserInterface::~UserInterface() = default;

MessageReply UserInterface::AskWithButtons(const QString& text, const QString& caption,
                                           MessageButtons buttons, MessageIcon icon,
                                           const ButtonTexts&) {
    return ShowMessage(text, caption, buttons, icon);
}

namespace {

// Used before any implementation is installed (a headless run): says yes to nothing and
// opens nothing, so a missing installation never blocks or opens a window.
class SilentUi final : public UserInterface {
public:
    MessageReply ShowMessage(const QString&, const QString&, MessageButtons buttons,
                             MessageIcon) override {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
                   ? MessageReply::No
                   : MessageReply::Ok;
    }
    // Named buttons are actions, and No may be one that changes files: Cancel, where offered.
    MessageReply AskWithButtons(const QString& text, const QString& caption,
                                MessageButtons buttons, MessageIcon icon,
                                const ButtonTexts&) override {
        return buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::OkCancel
                   ? MessageReply::Cancel
                   : ShowMessage(text, caption, buttons, icon);
    }
    bool ShellOpen(const QString&) override { return false; }
    bool OpenAndWait(const QString&) override { return false; }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
};

SilentUi g_silentUi;
UserInterface* g_ui = &g_silentUi;

} // namespace

UserInterface& Ui() { return *g_ui; }

UserInterface* SetUi(UserInterface* ui) {
    UserInterface* previous = g_ui;
    g_ui = ui ? ui : &g_silentUi;
    return previous;
}

bool OpenOrTell(const QString& target, const QString& caption) {
    if (Ui().ShellOpen(target))
        return true;
    const QFileInfo info(target);
    QString text;
    if (info.isDir())
        text = QStringLiteral("The folder \"%1\" could not be opened.")
                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    else if (info.exists())
        text = QStringLiteral("The file \"%1\" could not be opened: no program to open it was "
                              "found.")
                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    else if (QDir::isAbsolutePath(target))
        text = QStringLiteral("The file \"%1\" could not be opened: it was not found.")
                   .arg(QDir::toNativeSeparators(QDir::cleanPath(target)));
    else
        text = QStringLiteral("\"%1\" could not be opened: no program to open it was found.")
                   .arg(target);
    Ui().ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

void ShowError(const QString& text, const QString& caption) {
    Ui().ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Error);
}

void ShowInfo(const QString& text, const QString& caption) {
    Ui().ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Information);
}

MessageReply RecordingUi::ShowMessage(const QString& text, const QString& caption,
                                      MessageButtons buttons, MessageIcon icon) {
    messages.append({text, caption, buttons, icon, {}});
    if (!m_replies.isEmpty())
        return m_replies.takeFirst();
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
               ? MessageReply::Yes
               : MessageReply::Ok;
}

MessageReply RecordingUi::AskWithButtons(const QString& text, const QString& caption,
                                         MessageButtons buttons, MessageIcon icon,
                                         const ButtonTexts& texts) {
    const MessageReply reply = ShowMessage(text, caption, buttons, icon);
    messages.back().buttonTexts = texts;
    return reply;
}

bool RecordingUi::ShellOpen(const QString& target) {
    opened.append(target);
    return openSucceeds;
}

bool RecordingUi::OpenAndWait(const QString& path) {
    opened.append(path);
    return true;
}

bool RecordingUi::StartDetached(const QString& program, const QStringList& arguments) {
    started.append((QStringList{program} + arguments).join(QLatin1Char(' ')));
    return startSucceeds;
}

ScopedRecordingUi::ScopedRecordingUi() : m_previous(SetUi(&m_ui)) {}
ScopedRecordingUi::~ScopedRecordingUi() { SetUi(m_previous); }

} // namespace platform
