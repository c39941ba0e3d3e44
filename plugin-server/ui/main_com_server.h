#pragma once

// TfrmMainComServer: the plug-in server's main window. It is created first and never shown; it carries the
// application's title while a request runs. Its two list buttons do nothing.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wf {

class TfrmMainComServer : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainComServer(QWidget* parent = nullptr);

    void btnListClick() {}
    void btnListOutlookClick() {}

private:
    QLabel* lblDir = nullptr;
    QLabel* lblIn = nullptr;
    QLabel* lblOut = nullptr;
    QPlainTextEdit* memList = nullptr;
    QPushButton* btnList = nullptr;
    QPushButton* btnListOutlook = nullptr;
};

} // namespace wf
