#pragma once

// The text-profile dialog: adds a user profile (a kind of text) to the settings object's profile list, or
// changes the name and the contained profiles of one. Changes act on the settings object at once.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

class TCheckListBox;
class TProfileTekstu;
class TTransSettings;

// Modal results of the dialog's calls.
inline constexpr int ProfileResultOk = 1;
inline constexpr int ProfileResultCancel = 2;

// Codes of user profiles: 141 up; a set holds codes up to 255 only.
inline constexpr int FirstUserProfileCode = 141;
inline constexpr int LastProfileSetCode = 255;

// The code a new profile gets: 141, or the last profile's code + 1 when that code is above 140. A code
// past 255 could be in no set, so then the lowest code from 141 to 255 that no profile has is taken;
// -1 when all of them are taken.
int NewProfileCode(TProfileTekstu& profiles);

class TfrmProfileAdd : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProfileAdd(TTransSettings& settings, QWidget* parent = nullptr);

    // Runs the dialog for a new profile; on OK the profile is appended. ProfileResultOk or Cancel.
    int AddProfile();
    // Runs the dialog on the profile at index; on OK it takes the name and the checked profiles. An index
    // outside the list gives Cancel without showing anything.
    int EditProfile(int index);

    // The two halves of AddProfile and EditProfile around the modal run (for callers that drive the
    // dialog themselves).
    void PrepareAdd();
    void CommitAdd();
    bool PrepareEdit(int index);
    void CommitEdit(int index);

    void ApplyLanguage();
    void HookKeyHandlers();

private:
    void edtProfilNazwaChange();
    void fillProfiles();

    TTransSettings& m_settings;
    bool m_keysHooked = false;

    // ---- parts (reached from outside by their object names) ----
    QLabel* lblProfilNazwa = nullptr;
    QLineEdit* edtProfilNazwa = nullptr;
    QLabel* lblProfilObejmuje = nullptr;
    TCheckListBox* lsbProfile = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

} // namespace wf
