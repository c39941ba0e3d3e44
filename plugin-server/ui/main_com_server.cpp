/*
 * Builds the server's main window: labels, a text field and two buttons in one column, each owned
 * by the window as its parent.
 */
#include "plugin-server/ui/main_com_server.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace wf {

TfrmMainComServer::TfrmMainComServer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMainComServer"));
    setWindowTitle(QStringLiteral("WrenfieldExt"));
    lblDir = new QLabel(this);
    lblIn = new QLabel(this);
    lblOut = new QLabel(this);
    memList = new QPlainTextEdit(this);
    btnList = new QPushButton(QStringLiteral("Lang list - Word, Excel, PP"), this);
    btnListOutlook = new QPushButton(QStringLiteral("Lang list - Outlook"), this);
    connect(btnList, &QPushButton::clicked, this, [this] { btnListClick(); });
    connect(btnListOutlook, &QPushButton::clicked, this, [this] { btnListOutlookClick(); });
    auto* layout = new QVBoxLayout(this);
    // The list type is spelled out because the pointers have different classes and no common type
    // could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{lblDir, lblIn, lblOut, memList, btnList, btnListOutlook})
        layout->addWidget(widget);
    // Tests and the window pictures reach the parts by these names.
    const std::pair<QObject*, const char*> parts[] = {
        {lblDir, "lblDir"},   {lblIn, "lblIn"},     {lblOut, "lblOut"},
        {memList, "memList"}, {btnList, "btnList"}, {btnListOutlook, "btnListOutlook"}};
    // A part that already has a name keeps it. Renaming a member here does not change its string,
    // so the two have to be kept equal by hand.
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
}

} // namespace wf
