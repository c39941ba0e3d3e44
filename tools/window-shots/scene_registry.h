#pragma once

// The scenes window-shots can render: each a window of a program in a state worth looking at, made by a
// function. A program adds its scenes in a file <library>_scenes.cpp of this folder (compiled in when that
// library is built) with one static WindowSceneRegistration per scene.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace wf {
class TTransSettings;
}

namespace wf::shots {

struct WindowScene {
    QString Name;        // the PNG's file name without ".png": "<program>-<state>"
    QString Description; // one line for --list
    // Makes the window, filled and laid out; the tool shows it, waits for it to settle and grabs it.
    std::function<std::unique_ptr<QWidget>()> Make;
};

// Every registered scene, in name order.
std::vector<WindowScene> RegisteredScenes();

// The folder the tool was started in: relative names the user gave (and the repository's sample files)
// are found from it. The scenes themselves run in a quiet folder of the tool's own, so the programs'
// file dialogs have little to read.
QString StartFolder();
void SetStartFolder(const QString& folder);

// A settings object of the scene's own, made afresh and put in place as the program's (TransSettings):
// the tool frees it once the scene's window has gone (FreeSceneSettings), so no scene leaves one behind.
// Scenes of a program that keep one settings object for all their scenes make theirs themselves.
TTransSettings& MakeSceneSettings();
void FreeSceneSettings();

struct WindowSceneRegistration {
    WindowSceneRegistration(const QString& name, const QString& description,
                            std::function<std::unique_ptr<QWidget>()> make);
};

} // namespace wf::shots
