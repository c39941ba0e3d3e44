#pragma once

// The scenes window-shots can render: each a window of a program in a state worth looking at, made by a
// function. A program adds its scenes in a file <library>_scenes.cpp of this folder (compiled in when that
// library is built) with one static WindowSceneRegistration per scene.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace wf::shots {

struct WindowScene {
    QString Name;        // the PNG's file name without ".png": "<program>-<state>"
    QString Description; // one line for --list
    // Makes the window, filled and laid out; the tool shows it, waits for it to settle and grabs it.
    std::function<std::unique_ptr<QWidget>()> Make;
};

// Every registered scene, in name order.
std::vector<WindowScene> RegisteredScenes();

struct WindowSceneRegistration {
    WindowSceneRegistration(const QString& name, const QString& description,
                            std::function<std::unique_ptr<QWidget>()> make);
};

} // namespace wf::shots
