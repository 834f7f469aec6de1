#include "platform/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

// A desktop writes a window's title, the program's name after it, in bold in its title bar
// beside the bar's icon and buttons: a box narrower than that shows its title cut in its middle
// ("FIRE … llyrex").
int TitleBarWidth(const QWidget& window) {
    QString title = window.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && title != program)
        title += QStringLiteral(" \u2014 ") + program;
    QFont bold = window.font();
    bold.setBold(true);
    constexpr int kIconAndButtons = 150;
    return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons;
}

} // namespace

MessageReply QtUi::ShowMessage(const QString& text, const QString& caption,
                               MessageButtons buttons, MessageIcon icon) {
    return AskWithButtons(text, caption, buttons, icon, {});
}

MessageReply QtUi::AskWithButtons(const QString& text, const QString& caption,
                                  MessageButtons buttons, MessageIcon icon,
                                  const ButtonTexts& texts) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setWindowTitle(caption.isEmpty() ? QApplication::applicationDisplayName() : caption);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const std::pair<QMessageBox::StandardButton, const QString*> named[] = {
        {QMessageBox::Yes, &texts.yes},
        {QMessageBox::No, &texts.no},
        {QMessageBox::Cancel, &texts.cancel}};
    for (const auto& [button, label] : named)
        if (QAbstractButton* shown = box.button(button); shown && !label->isEmpty())
            shown->setText(*label);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageReply::Yes;
    case QMessageBox::No: return MessageReply::No;
    case QMessageBox::Cancel: return MessageReply::Cancel;
    default: return MessageReply::Ok;
    }
}

bool QtUi::ShellOpen(const QString& target) {
    const QFileInfo info(target);
    const QUrl url = info.exists() || QDir::isAbsolutePath(target)
                         ? QUrl::fromLocalFile(info.absoluteFilePath())
                         : QUrl(target);
    return QDesktopServices::openUrl(url);
}

bool QtUi::OpenAndWait(const QString& path) {
    // Desktop viewers hand the file to a running instance and return at once, so there is
    // nothing reliable to wait for: the file is opened and control comes back.
    return ShellOpen(path);
}

bool QtUi::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
