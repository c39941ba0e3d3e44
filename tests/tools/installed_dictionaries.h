#pragma once
// The dictionaries the test fixture builds once per run from the installed lexicon (dictionary-import
// --report), and the figures of that run. The folder is WRENFIELD_DICTIONARY_DIR from the environment,
// else the build tree's test-dictionaries.
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "foundation/product/product_record.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

namespace wf::testing {

inline QDir InstalledDictionariesFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QDir(QString::fromLocal8Bit(named));
#ifdef WRENFIELD_TEST_DICTIONARIES
    return QDir(QStringLiteral(WRENFIELD_TEST_DICTIONARIES));
#else
    return QDir();
#endif
}

// The import run's report: sections of "label  value" rows; the rows of "[refused]" and "[round trip]"
// are kept as text.
class ImportReport {
public:
    bool read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        QString section;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                section = line.mid(1, line.size() - 2);
                continue;
            }
            if (section == u"refused" || section == u"round trip") {
                Texts[section].append(line);
                continue;
            }
            // The value is the row's trailing number (a long label may run into it).
            qsizetype digits = line.size();
            while (digits > 0 && line.at(digits - 1).isDigit())
                --digits;
            if (digits == 0 || digits == line.size()) continue;
            Values[section].insert(line.left(digits).trimmed(), line.mid(digits).toLongLong());
        }
        return true;
    }

    // The value of a row; -1 (and a failed expectation in the caller's check) when the row is missing.
    qint64 value(const QString& section, const QString& label) const {
        return Values.value(section).value(label, -1);
    }
    QStringList texts(const QString& section) const { return Texts.value(section); }

private:
    QHash<QString, QHash<QString, qint64>> Values;
    QHash<QString, QStringList> Texts;
};

// An indexed store of the folder opened the way a dictionary subset opens it, with its dictionary.
class InstalledStore {
public:
    InstalledStore(std::unique_ptr<TTransDictionary> dictionary, const QString& path, int kind, int source,
                   int target)
        : Dictionary(std::move(dictionary)) {
        Store.SetIdentity(CurrentProductId(), kind, source, target);
        Dictionary->SetStore(&Store);
        Opened = Store.Open(path, false, false);
    }
    ~InstalledStore() { Dictionary->SetStore(nullptr); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    // Every line of the store (headword, separator and article), in store order.
    QStringList lines() {
        QStringList result;
        const int count = Store.Count();
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.append(Store.GetEntry(i));
        return result;
    }

    bool Opened = false;
    std::unique_ptr<TTransDictionary> Dictionary;
    TDictionaryEntriesLocalFile Store;
};

} // namespace wf::testing
