/*
 * Gives a tab page fixed colours at construction and marks its tab while the page is visible. Qt's
 * show and hide events drive the marking: each calls an overridable hook, and the hooks recolour
 * the tab through the enclosing tab widget when there is one.
 */
#include "controls/PropertyOptions.h"

#include <QTabBar>
#include <QTabWidget>

const QColor CPropertyOptions::kEditBackground = QColor(252, 224, 160);

CPropertyOptions::CPropertyOptions(int templateId, QWidget* parent)
    : QWidget(parent), m_templateId(templateId) {
    Colour();
}

CPropertyOptions::CPropertyOptions(const QString& templateName, QWidget* parent)
    : QWidget(parent), m_templateName(templateName) {
    Colour();
}

CPropertyOptions::CPropertyOptions() : QWidget(nullptr) {
    Colour();
}

void CPropertyOptions::Colour() {
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, Qt::black);
    page.setColor(QPalette::Button, Qt::white);
    page.setColor(QPalette::ButtonText, Qt::black);
    setPalette(page);
    // The edit fill repeats the numbers of kEditBackground as text, so the two have to change
    // together.
    setStyleSheet(QStringLiteral(
        "QLineEdit, QPlainTextEdit, QTextEdit { background: rgb(252, 224, 160); color: black; }"
        " QListView, QListWidget, QScrollBar { background: white; color: black; }"));
}

void CPropertyOptions::Highlight(bool on) {
    // The page sits in the tab widget's stack, two levels below the tab widget.
    QWidget* stack = parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return;
    // A page the tab widget does not hold gives -1 and has no tab to colour.
    const int index = tabs->indexOf(this);
    if (index < 0)
        return;
    // Switching off uses the page's own WindowText, which Colour made black.
    tabs->tabBar()->setTabTextColor(index, on ? palette().color(QPalette::Highlight)
                                              : palette().color(QPalette::WindowText));
    tabs->tabBar()->setTabData(index, on);
}

void CPropertyOptions::OnSetActive() {
    Highlight(true);
}

void CPropertyOptions::OnKillActive() {
    Highlight(false);
}

void CPropertyOptions::showEvent(QShowEvent* event) {
    OnSetActive();
    QWidget::showEvent(event);
}

void CPropertyOptions::hideEvent(QHideEvent* event) {
    OnKillActive();
    QWidget::hideEvent(event);
}
