#pragma once

// A control of a window by the name its form gives it. Windows keep their controls private; tests and the
// window pictures reach them as a form designer's tools do, by object name. A name the form does not have
// ends the run with the name, rather than a null pointer somewhere later.

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace wf::testing {

template <typename T>
T* FormPart(const QObject* form, const char* name) {
    T* part = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!part) qFatal("The form has no control named %s of the type asked for", name);
    return part;
}

template <typename T, typename Form>
T* FormPart(const std::unique_ptr<Form>& form, const char* name) {
    return FormPart<T>(form.get(), name);
}

} // namespace wf::testing
