#pragma once

// Pieces the working-mode dialogs share (defined in working_mode_dialogs.cpp).

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>
#include <utility>

class QObject;
class QTextEdit;
class QWidget;

namespace wf {

// Centres a dialog on the main window, or on its screen while the main window is not shown.
void CentreOnMainWindow(QWidget* dialog);
// Shows text in the edit with the spans [first, second) in bold and all other text plain.
void SetTextWithBold(QTextEdit* edit, const QString& text, const QList<QPair<int, int>>& bold);
// Gives each part of a dialog its member's name as object name (what tests and window pictures find).
void NameFormParts(std::initializer_list<std::pair<QObject*, const char*>> parts);

} // namespace wf
