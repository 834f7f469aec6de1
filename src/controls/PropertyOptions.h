#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A property page with a white background, black text and light orange edit fields; its tab is
// highlighted while the page is the current one. Every constructor gives the same colours.
class CPropertyOptions : public QWidget {
    Q_OBJECT
public:
    static const QColor kEditBackground; // red 252, green 224, blue 160

    explicit CPropertyOptions(int templateId, QWidget* parent = nullptr);
    explicit CPropertyOptions(const QString& templateName, QWidget* parent = nullptr);
    CPropertyOptions();

    int TemplateId() const { return m_templateId; }
    const QString& TemplateName() const { return m_templateName; }

    virtual void OnSetActive();
    virtual void OnKillActive();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Colour();
    void Highlight(bool on);

    int m_templateId = 0;
    QString m_templateName;
};
