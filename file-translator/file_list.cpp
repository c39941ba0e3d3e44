/*
 * Keeps the batch list in memory and carries it to and from the registry, one numbered key per
 * entry. Loading fills the list through Add and GetItem, and saving walks it by index, so both
 * depend on EntryKey giving the same name for the same number. Entries are owned by the list and
 * handed out as plain pointers.
 */
#include "file-translator/file_list.h"

#include "foundation/text/text_primitives.h"
#include "platform/registry_accessor.h"

#include <QFileInfo>

#include <exception>

namespace wf {

bool TPlik::IsHtmlOrXml() const {
    return EndsWithText(Source, u".htm", false) || EndsWithText(Source, u".html", false) || IsXml();
}

bool TPlik::IsXml() const {
    return EndsWithText(Source, u".xml", false);
}

bool TPlik::IsWordDocument() const {
    return EndsWithText(Source, u".doc", false);
}

// The pointer stays valid while the list grows, since each entry is allocated on its own; Delete
// of that entry or Clear ends its life.
TPlik* TListaPlikow::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

int TListaPlikow::Add() {
    m_items.push_back(std::make_unique<TPlik>());
    return Count() - 1;
}

bool TListaPlikow::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // Later entries move down by one, so indices held by a caller past this point are out of date.
    m_items.erase(m_items.begin() + index);
    return true;
}

QString TListaPlikow::EntryKey(const QString& baseKey, int n) {
    return QStringLiteral("%1\\TrPlik%2").arg(baseKey).arg(n);
}

void TListaPlikow::LoadFromRegistry(const QString& baseKey) {
    Clear();
    try {
        for (int n = 0;; ++n) {
            RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
            // Opened without creating it, so the first missing number ends the loop instead of
            // adding an empty key.
            if (!registry.openKey(EntryKey(baseKey, n), false)) break;
            if (!registry.valueExists(QStringLiteral("Nazwa"))) continue;
            const QString source = registry.readString(QStringLiteral("Nazwa"));
            // Skipped keys leave no hole in the list: with keys 0, 1 and 2 and the file of 1 gone,
            // key 2 becomes entry 1. A folder of that name is skipped too.
            if (!QFileInfo(source).isFile()) continue;
            TPlik& entry = *GetItem(Add());
            entry.Source = source;
            // Each value below is optional; when absent, the entry keeps the initial value from
            // TPlik.
            if (registry.valueExists(QStringLiteral("NazwaZapisz")))
                entry.Target = registry.readString(QStringLiteral("NazwaZapisz"));
            if (registry.valueExists(QStringLiteral("Kierunek")))
                entry.Pair = static_cast<quint8>(registry.readInteger(QStringLiteral("Kierunek")));
            if (registry.valueExists(QStringLiteral("Przetlumaczony")))
                entry.Translated = registry.readBool(QStringLiteral("Przetlumaczony"));
            if (registry.valueExists(QStringLiteral("ZmienKodowanieHTML")))
                entry.ChangeHtmlEncoding = registry.readBool(QStringLiteral("ZmienKodowanieHTML"));
            if (registry.valueExists(QStringLiteral("KodowanieHTML")))
                entry.HtmlEncoding =
                    static_cast<quint8>(registry.readInteger(QStringLiteral("KodowanieHTML")));
        }
    } catch (const std::exception&) {
        // What was read so far stays.
    }
}

// Marked and ErrorTextId are not written, so a loaded entry starts with their initial values.
bool TListaPlikow::SaveToRegistry(const QString& baseKey) const {
    try {
        for (int i = 0; i < Count(); ++i) {
            const TPlik& entry = *GetItem(i);
            RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
            if (!registry.openKey(EntryKey(baseKey, i), true)) continue;
            registry.writeString(QStringLiteral("Nazwa"), entry.Source);
            registry.writeString(QStringLiteral("NazwaZapisz"), entry.Target);
            registry.writeInteger(QStringLiteral("Kierunek"), entry.Pair);
            registry.writeBool(QStringLiteral("Przetlumaczony"), entry.Translated);
            registry.writeBool(QStringLiteral("ZmienKodowanieHTML"), entry.ChangeHtmlEncoding);
            registry.writeInteger(QStringLiteral("KodowanieHTML"), entry.HtmlEncoding);
            if (!registry.closeKey()) return false;
        }
        // Only now the keys of a longer stored list go.
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        // With 5 stored keys and 3 entries, keys 3 and 4 are deleted and the loop stops at 5. An
        // empty list deletes from key 0 on.
        for (int n = Count(); registry.keyExists(EntryKey(baseKey, n)); ++n)
            if (!registry.deleteKey(EntryKey(baseKey, n))) return false;
        return registry.closeKey();
    } catch (const std::exception&) {
        return false;
    }
}

TListaPlikow& ListaPlikow() {
    // Built on the first call and kept until the program exits.
    static TListaPlikow list;
    return list;
}

} // namespace wf
