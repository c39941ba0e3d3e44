#pragma once

// The workplace file of a translation tab: both editors' texts with their segment tracking.
//
// Layout (int32 little-endian): product id, language pair, version major, version minor; then four
// blocks, each an int32 byte count and that many bytes (none for a count of 0 or less): the track data
// of the first (upper) and second (lower) window, and the RTF of the first and second editor.

#include "foundation/tracking/track_window.h"
#include "platform/rich_text_view.h"

#include <QString>

namespace wf {

struct TWorkspaceHeader {
    qint32 ProductId = 0;
    qint32 Pair = 0;
    qint32 VersionMajor = 0;
    qint32 VersionMinor = 0;
};

class TWorkspace {
public:
    // The objects of one tab, first (upper) then second (lower) window; none is owned.
    TWorkspace(TTrackWindow& firstTrack, TTrackWindow& secondTrack, RichTextView& firstEdit,
               RichTextView& secondEdit);

    // Writes the file with the running product's id and version (a temporary file that then replaces
    // the old one). Raises StreamError when it cannot be written; an old file stays as it was.
    void SaveToFile(const QString& fileName, int pair);
    // Reads a whole file or nothing: a missing or short file, a block count beyond the file, a marker
    // other than 0 and 1 or a string beyond its block in the track data, or an editor block that is not
    // readable RTF raises StreamError and leaves both windows and both editors untouched. After loading,
    // each track window's text length is that of its editor.
    void LoadFromFile(const QString& fileName);
    // The four header values; raises StreamError for a missing or short file.
    static TWorkspaceHeader ReadHeader(const QString& fileName);

private:
    TTrackWindow& m_firstTrack;
    TTrackWindow& m_secondTrack;
    RichTextView& m_firstEdit;
    RichTextView& m_secondEdit;
};

} // namespace wf
