#pragma once
// Deterministic random input for the robustness tests: texts drawn from an alphabet, random bytes and
// small mutations (insertions, deletions, replacements, bit flips, cuts) of real input.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <random>

namespace wf::testing {

class RandomInput {
public:
    explicit RandomInput(quint32 seed) : m_engine(seed) {}

    // 0 .. n - 1 (0 for n <= 1).
    int below(int n) {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }
    bool chance(int percent) { return below(100) < percent; }

    QChar charFrom(QStringView alphabet) { return alphabet.at(below(int(alphabet.size()))); }

    // Up to maxLength characters of the alphabet.
    QString textFrom(QStringView alphabet, int maxLength) {
        QString text;
        const int length = below(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text.append(charFrom(alphabet));
        return text;
    }

    // Up to maxLength UTF-16 code units of any value, lone surrogates and NUL included.
    QString anyText(int maxLength) {
        QString text;
        const int length = below(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text.append(QChar(char16_t(chance(70) ? below(0x180) : below(0x10000))));
        return text;
    }

    QByteArray bytes(int maxLength) {
        QByteArray data;
        const int length = below(maxLength + 1);
        for (int i = 0; i < length; ++i)
            data.append(char(below(256)));
        return data;
    }

    // One to four edits of the text, inserted characters taken from the alphabet.
    QString mutate(QString text, QStringView alphabet) {
        const int edits = 1 + below(4);
        for (int e = 0; e < edits; ++e) {
            const int at = below(int(text.size()) + 1);
            switch (below(5)) {
            case 0: text.insert(at, charFrom(alphabet)); break;
            case 1:
                if (at < text.size()) text.remove(at, 1 + below(3));
                break;
            case 2:
                if (at < text.size()) text[at] = charFrom(alphabet);
                break;
            case 3: text.insert(at, text.mid(below(int(text.size()) + 1), below(8))); break;
            default: text.truncate(at); break;
            }
        }
        return text;
    }

    // One to eight bit flips, byte changes or cuts.
    QByteArray mutateBytes(QByteArray data) {
        const int edits = 1 + below(8);
        for (int e = 0; e < edits && !data.isEmpty(); ++e) {
            const int at = below(int(data.size()));
            switch (below(4)) {
            case 0: data[at] = char(data.at(at) ^ char(1 << below(8))); break;
            case 1: data[at] = char(below(256)); break;
            case 2: data[at] = char(chance(50) ? 0xFF : 0x7F); break;
            default: data.truncate(at); break;
            }
        }
        return data;
    }

private:
    std::mt19937 m_engine;
};

} // namespace wf::testing
