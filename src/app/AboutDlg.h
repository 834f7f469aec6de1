#pragma once

#include <QDialog>

class CLabel;

// The about box: product name, version, update date and the legal notice. A click on its
// surface closes it.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    CLabel* ProductLabel() const { return m_product; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CLabel* m_product = nullptr;
};
