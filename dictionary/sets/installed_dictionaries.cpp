/*
 * Gathers a product's user files into a list, packs the checked ones into an archive, and unpacks
 * an archive back to disk. A scan or LoadFromFile fills the list; SaveToFile then has each checked
 * item read its file and write one record, while Restore writes an item's Content to its path.
 * Here Content is set only by reading or writing a record, so an item fresh from a scan has
 * nothing to restore. Items look up the data folder, product and language through their Owner, so
 * the list must outlive them.
 */
#include "dictionary/sets/installed_dictionaries.h"

#include "dictionary/sets/dictionary_texts.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/encodings/language_names.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wf {

namespace {

// Limits both the name builder and the folder scan; raise it and both accept the higher pairs.
constexpr int HighestScannedPair = 51;

// The backup kind is first mapped to a store kind, so callers must have checked that it lies in
// 0-4.
QString kindExtension(int kind) {
    return DictionaryTypeInfo(UserDictionaryStoreKind(kind)).Code.toString();
}

// The count is in UTF-8 bytes, not characters: "é" is written as 2 and two bytes. QDataStream's
// own QString operator would write UTF-16 instead, which readString could not read.
void writeString(QDataStream& stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    stream << static_cast<qint32>(bytes.size());
    stream.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// Reads a 32-bit integer, counting it off bytesLeft.
bool readInt(QDataStream& stream, qint64& bytesLeft, qint32& value) {
    if (bytesLeft < 4) return false;
    stream >> value;
    bytesLeft -= 4;
    return stream.status() == QDataStream::Ok;
}

// Reads count bytes, never allocating more than the bytes the file still holds.
bool readBytes(QDataStream& stream, qint64& bytesLeft, qint32 count, QByteArray& bytes) {
    bytes.clear();
    // A zero or negative count succeeds with empty bytes and consumes nothing; a caller that must
    // refuse negative sizes has to test for them itself.
    if (count <= 0) return true;
    if (count > bytesLeft) return false;
    bytes.resize(count);
    if (stream.readRawData(bytes.data(), count) != count) return false;
    bytesLeft -= count;
    return true;
}

bool readString(QDataStream& stream, qint64& bytesLeft, QString& text) {
    qint32 count = 0;
    QByteArray bytes;
    // The text is assigned only after both reads succeed, so a failure leaves the caller's string
    // as it was.
    if (!readInt(stream, bytesLeft, count) || !readBytes(stream, bytesLeft, count, bytes)) return false;
    text = QString::fromUtf8(bytes);
    return true;
}

QString defaultUserDictionary(const TOBWAppConst& record, const QString& dataFolder, int pair) {
    return dataFolder + BuildInstalledFileName(record, pair, 0);
}

} // namespace

QString BuildInstalledFileName(const TOBWAppConst& record, int pair, int kind) {
    if (kind < 0 || kind >= BackupKindCount || pair < 1 || pair > HighestScannedPair) return {};
    int source = 0, target = 0;
    DecodeLanguagePair(pair, source, target);
    const TDictionaryTypeInfo& info = DictionaryTypeInfo(UserDictionaryStoreKind(kind));
    QString name = LangConsts(source).Code3;
    // A kind without a target code gives the same name for all pairs that share a source language.
    if (info.WithTargetCode) name += LangConsts(target).Code3;
    return name + QString::number(record.DataVersion) + u'.' + info.Code.toString();
}

bool IsSafeInstalledFileName(const QString& name, int kind) {
    if (kind < 0 || kind >= BackupKindCount) return false;
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (const QChar c : name) {
        // Backslash and colon are refused on every platform, so the answer does not depend on
        // where the archive is read.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    if (kind == 0) return true;
    // Only the last dot counts, and something must stand before it: for extension "x", "a.b.x"
    // passes, ".x" fails with dot 0 and "ax" fails with dot -1.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && name.mid(dot + 1).compare(kindExtension(kind), Qt::CaseInsensitive) == 0;
}

// The file is read completely before the first byte goes out, so a read error leaves no half
// record in the stream. The order of the fields must match LoadFromStream.
bool TInstalledDictionary::SaveToStream(QDataStream& stream) {
    QByteArray bytes;
    QFile file(FileName);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) return false;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
    }
    Content = bytes;
    int source = 0, target = 0;
    DecodeLanguagePair(Pair, source, target);
    stream << static_cast<qint32>(source) << static_cast<qint32>(target);
    // Only the bare name is stored. A user dictionary kept in another folder is therefore given a
    // path in the data folder when the archive is loaded.
    writeString(stream, QFileInfo(FileName).fileName());
    writeString(stream, Description);
    stream << static_cast<qint32>(Kind) << static_cast<qint32>(bytes.size());
    stream.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
    return stream.status() == QDataStream::Ok;
}

// The fields are set only at the end, so a refused record changes nothing in the item. bytesLeft
// is a copy; the caller works out the consumed length from the file position.
bool TInstalledDictionary::LoadFromStream(QDataStream& stream, qint64 bytesLeft) {
    qint32 source = 0, target = 0, kind = 0, size = 0;
    QString name, description;
    if (!readInt(stream, bytesLeft, source) || !readInt(stream, bytesLeft, target) ||
        !readString(stream, bytesLeft, name) || !readString(stream, bytesLeft, description) ||
        !readInt(stream, bytesLeft, kind))
        return false;
    // The mask keeps the low byte, which also rules out negative values: -1 becomes 255 and is
    // refused by the range check below.
    kind &= 0xff;
    const int pair = EncodeLanguagePair(source & 0xff, target & 0xff);
    if (kind >= BackupKindCount || pair == 0 || !IsSafeInstalledFileName(name, kind)) return false;
    QByteArray bytes;
    // A negative size must be refused here, because readBytes would accept it as empty content.
    if (!readInt(stream, bytesLeft, size) || size < 0 || !readBytes(stream, bytesLeft, size, bytes))
        return false;
    Pair = pair;
    Kind = kind;
    Description = description;
    FileName = (Owner ? Owner->DataFolder : QString()) + name;
    Content = bytes;
    return true;
}

bool TInstalledDictionary::Restore(int interfaceLanguage) {
    if (!Content || !Owner || Owner->DataFolder.isEmpty()) return false;
    // DataFolder ends in a slash and absolutePath() does not, so both sides are made absolute and
    // cleaned before they are compared.
    const QFileInfo target(FileName);
    // Only a plain file directly in the data folder is ever written, and never through a link.
    if (!IsSafeInstalledFileName(target.fileName(), Kind) ||
        QDir::cleanPath(target.absolutePath()) !=
            QDir::cleanPath(QFileInfo(Owner->DataFolder).absoluteFilePath()) ||
        target.isSymLink() || (target.exists() && !target.isFile()))
        return false;
    // The target is replaced only at the commit; an early return discards the temporary file and
    // keeps the old one.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(*Content) != Content->size() || !CommitSaveFile(file))
        return false;

    if (Kind == 0) {
        TOBWAppConst record;
        if (Owner->ProductId == CurrentProductId()) record = CurrentAppConst();
        if (Owner->ProductId == CurrentProductId() || GetAppConst(Owner->ProductId, record)) {
            TUserDictionariesSettings list;
            const QString key = GetProductPairKey(Owner->ProductId, Pair);
            list.LoadFromRegistry(key, defaultUserDictionary(record, Owner->DataFolder, Pair),
                                  GetDictionaryText(interfaceLanguage), true);
            // The check for a writable file is skipped because the file has just been written. The
            // default dictionary is already listed after loading, so it is not added again and
            // keeps its listed description. The outcome of the listing does not change the result
            // of Restore.
            if (list.IndexOfFile(FileName) < 0 && list.AddDictionary(FileName, Description, true))
                list.SaveToRegistry(key);
        }
    }
    return true;
}

QString TInstalledDictionary::GetDisplayName() const {
    const int language = Owner ? Owner->InterfaceLanguage : 0;
    int source = 0, target = 0;
    DecodeLanguagePair(Pair, source, target);
    // Kinds 0-4 use messages 1-5, hence the added 1.
    QString name = GetDictionaryMessage(language, Kind + 1) + QStringLiteral(" (") +
                   FormatLanguagePairName(source, target, language) + u')';
    if (!Description.isEmpty()) name += QStringLiteral(" [") + Description + u']';
    return name;
}

// An unknown or uninstalled product leaves the list empty, with the product id and language
// already set.
void TInstalledDictionaries::ScanInstalled(int productId, int interfaceLanguage) {
    Clear();
    ProductId = productId;
    InterfaceLanguage = interfaceLanguage;
    // The running product's record is the current one (a test build's record may differ from the built-in).
    TOBWAppConst record;
    if (productId == CurrentProductId())
        record = CurrentAppConst();
    else if (!GetAppConst(productId, record))
        return;
    if (!record.TestBuild && !IsProductInstalled(productId)) return;
    ScanFolder(record, GetDataFolder(productId), interfaceLanguage);
}

void TInstalledDictionaries::ScanFolder(const TOBWAppConst& record, const QString& dataFolder,
                                        int interfaceLanguage) {
    Clear();
    ProductId = record.ProductId;
    InterfaceLanguage = interfaceLanguage;
    DataFolder = dataFolder;
    // Checked keeps its default of true, so scanned items go into the archive unless the caller
    // unchecks them.
    auto addItem = [this](int pair, const QString& file, const QString& description, int kind) {
        TInstalledDictionary* item = GetItem(Add());
        item->Pair = pair;
        item->FileName = file;
        item->Description = description;
        item->Kind = kind;
    };
    for (int pair = 0; pair <= HighestScannedPair; ++pair) {
        if (!record.Pairs.test(pair)) continue;
        for (int kind = 0; kind < BackupKindCount; ++kind) {
            if (kind == 0) {
                TUserDictionariesSettings list;
                list.LoadFromRegistry(GetProductPairKey(record.ProductId, pair),
                                      defaultUserDictionary(record, dataFolder, pair),
                                      GetDictionaryText(interfaceLanguage), true);
                // The loaded list contains the default dictionary even when its file was never
                // created, so each entry is tested on disk.
                for (int i = 0; i < list.Count(); ++i) {
                    const TUserDictionarySettings* entry = list.Items(i);
                    if (QFileInfo(entry->Location).isFile())
                        addItem(pair, entry->Location, entry->Description, 0);
                }
            } else {
                // For pair 0 the builder returns an empty name, which leaves the folder itself;
                // isFile() then rejects it.
                const QString file = dataFolder + BuildInstalledFileName(record, pair, kind);
                if (QFileInfo(file).isFile()) addItem(pair, file, QString(), kind);
            }
        }
    }
}

bool TInstalledDictionaries::SaveToFile(const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    // ProductId must stay a 32-bit type, because its type decides how many bytes are written. The
    // header is 12 bytes.
    stream << ProductId << qint32(0) << qint32(0);
    for (auto& item : Items) {
        // One failing item abandons the whole archive, and the earlier file of that name stays in
        // place.
        if (item->Checked && !item->SaveToStream(stream)) {
            file.cancelWriting();
            return false;
        }
    }
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

bool TInstalledDictionaries::LoadFromFile(const QString& fileName, int interfaceLanguage) {
    Clear();
    ProductId = 0;
    InterfaceLanguage = interfaceLanguage;
    DataFolder.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint64 left = file.size();
    qint32 id = 0, skipped = 0;
    if (!readInt(stream, left, id)) return false;
    ProductId = id;
    // Must be set before the first record is read, because LoadFromStream puts it in front of each
    // file name.
    DataFolder = GetDataFolder(id);
    if (!readInt(stream, left, skipped) || !readInt(stream, left, skipped)) return false;
    // A file of exactly 12 bytes skips the loop and gives an empty list with success. An accepted
    // record holds at least six integers, so each pass shrinks left and the loop ends.
    while (left > 0) {
        const int index = Add();
        const qint64 before = file.pos();
        // The item is added first because reading needs its Owner; a refused one is taken out
        // again.
        if (!GetItem(index)->LoadFromStream(stream, left)) {
            Delete(index);
            return false;
        }
        // With 100 bytes left and a record of 60, the position moves by 60 and 40 remain.
        left -= file.pos() - before;
    }
    return true;
}

int TInstalledDictionaries::Add() {
    Items.push_back(std::make_unique<TInstalledDictionary>(this));
    return Count() - 1;
}

void TInstalledDictionaries::Delete(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

void TInstalledDictionaries::Clear() {
    Items.clear();
}

// Items are held by pointer, so a returned item stays valid while the list grows, until it is
// deleted or the list is cleared.
TInstalledDictionary* TInstalledDictionaries::GetItem(int index) {
    return index >= 0 && index < Count() ? Items[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace wf
