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

    QLabel* lblDir;
    QLabel* lblIn;
    QLabel* lblOut;
    QPlainTextEdit* memList;
    QPushButton* btnList;
    QPushButton* btnListOutlook;

    void btnListClick() {}
    void btnListOutlookClick() {}
};

} // namespace wf
