#include "dictionary/stores/dictionary_entries_local_list.h"

#include "foundation/io/byte_scrambler.h"
#include "foundation/encodings/encodings.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/language_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace wf {

namespace {

// Scrambled bytes become text through the Western code page (windows-1252), whatever the machine's
// locale, so a file reads the same everywhere; the mapping takes every byte value there and back.
constexpr int ScrambledLineCodePage = LanguageEnglish;

// A scrambled line unscrambles to bytes that scramble back to the same line (the check byte of the XOR
// methods must agree with the bytes), and, for the products that scramble UTF-8, to UTF-8 text. A plain
// text line almost never does both. The rotation of products 1-3 has no check: every line passes.
bool looksScrambled(const QString& line, int productId, int variant) {
    if (line.isEmpty()) return true;
    const QByteArray bytes = StringToCodePageBytes(line, ScrambledLineCodePage);
    const QByteArray plain = GlobalKod.UnscrambleBytes(bytes, productId, variant, false);
    if (GlobalKod.ScrambleBytes(plain, productId, variant, false) != bytes) return false;
    if (TKod::UsesUtf8(productId)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(decoder(plain));
        if (decoder.hasError()) return false;
    }
    return true;
}

} // namespace

QString TDictionaryEntriesLocalList::EncodeLine(const QString& text) const {
    // A line break inside an entry would make two lines of the file, and the second a broken entry: each
    // run of CR and LF is kept as one blank instead (scrambling by rotation passes both through as well).
    QString line = text;
    if (line.contains(u'\n') || line.contains(u'\r')) {
        static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
        line.replace(breaks, QStringLiteral(" "));
    }
    if (!Scrambled) return line;
    return CodePageBytesToString(GlobalKod.EncodeString(line, ProductId, ScrambleVariant, false),
                                 ScrambledLineCodePage, false);
}

QString TDictionaryEntriesLocalList::DecodeLine(const QString& line) const {
    if (!Scrambled) return line;
    return GlobalKod.DecodeString(StringToCodePageBytes(line, ScrambledLineCodePage), ProductId,
                                  ScrambleVariant, false);
}

QString TDictionaryEntriesLocalList::GetEntry(int index) {
    std::lock_guard guard(Lock);
    if (index < 0 || index >= List.size()) return QString();
    return DecodeLine(List.at(index));
}

void TDictionaryEntriesLocalList::SetEntry(int index, const QString& text) {
    std::lock_guard guard(Lock);
    if (index < 0 || index >= List.size()) return;
    List[index] = EncodeLine(text);
    ++Generation;
}

QString TDictionaryEntriesLocalList::GetKey(int index) {
    const QString entry = GetEntry(index);
    const qsizetype at = Separator.isEmpty() ? -1 : entry.indexOf(Separator);
    return at < 0 ? QString() : entry.left(at);
}

QString TDictionaryEntriesLocalList::GetValue(int index) {
    const QString entry = GetEntry(index);
    const qsizetype at = Separator.isEmpty() ? -1 : entry.indexOf(Separator);
    return at < 0 ? entry : entry.mid(at + Separator.size());
}

int TDictionaryEntriesLocalList::Count() {
    // Every lookup asks first: the count is read without the lock (a change made meanwhile is either
    // counted or not, as with the lock taken before or after it).
    return m_count.load(std::memory_order_acquire);
}

void TDictionaryEntriesLocalList::countChanged() {
    m_count.store(static_cast<int>(List.size()), std::memory_order_release);
}

int TDictionaryEntriesLocalList::Add(const QString& text) {
    std::lock_guard guard(Lock);
    List.append(EncodeLine(text));
    countChanged();
    ++Generation;
    return static_cast<int>(List.size() - 1);
}

void TDictionaryEntriesLocalList::Delete(int index) {
    std::lock_guard guard(Lock);
    if (index < 0 || index >= List.size()) return;
    List.removeAt(index);
    countChanged();
    ++Generation;
}

void TDictionaryEntriesLocalList::Insert(int index, const QString& text) {
    std::lock_guard guard(Lock);
    if (index < 0 || index > List.size()) return;
    List.insert(index, EncodeLine(text));
    countChanged();
    ++Generation;
}

void TDictionaryEntriesLocalList::Clear() {
    std::lock_guard guard(Lock);
    List.clear();
    countChanged();
    ++Generation;
}

bool TDictionaryEntriesLocalList::LoadFromFile(const QString& fileName, bool /*inMemory*/) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // One stateless call over the whole file: a decoder that keeps state between calls reports no error
    // for a sequence cut off at the end, and a legacy file ending in such a byte would lose it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        LoadError = LoadErrorNotUtf8;
        return false;
    }
    QStringList lines = SplitTextLines(text);
    if (Scrambled && ProductId > 0) {
        // One stray line may be damage; a file where most lines are plain text was never scrambled.
        qsizetype plain = 0;
        qsizetype nonEmpty = 0;
        for (const QString& line : lines) {
            if (line.isEmpty()) continue;
            ++nonEmpty;
            if (!looksScrambled(line, ProductId, ScrambleVariant)) ++plain;
        }
        if (nonEmpty > 0 && plain * 2 > nonEmpty) {
            LoadError = LoadErrorNotScrambled;
            return false;
        }
    }
    std::lock_guard guard(Lock);
    List = std::move(lines);
    countChanged();
    ++Generation;
    return true;
}

bool TDictionaryEntriesLocalList::SaveToFile(const QString& fileName) {
    QByteArray bytes("\xEF\xBB\xBF");
    {
        std::lock_guard guard(Lock);
        for (const QString& line : List) {
            bytes += line.toUtf8();
            bytes += "\r\n";
        }
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

} // namespace wf
