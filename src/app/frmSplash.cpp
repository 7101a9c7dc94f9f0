#include "app/frmSplash.h"

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "app/hub.h"
#include "app/pictures.h"
#include "app/skins.h"
#include "bank/bank_size.h"
#include "bank/figures.h"
#include "bank/keys.h"
#include "bank/last_session.h"
#include "platform/after_paint.h"
#include "platform/folders.h"
#include "platform/idle.h"
#include "platform/read_ahead.h"
#include "platform/seams.h"
#include "platform/spares.h"
#include "platform/spellcheck.h"

namespace ui {

class frmSplash& frmSplash() { return platform::Instance<class frmSplash>(); }

void frmSplash::RegisterHandlers() {
  On("cmdLaunch_Action", &frmSplash::cmdLaunch_Action);
  On("cmdExit_Action", &frmSplash::cmdExit_Action);
  On("Timer1_Action", &frmSplash::Timer1_Action);
  On("cmdEncrypt_Action", &frmSplash::cmdEncrypt_Action);
  On("PushButton1_Action", &frmSplash::PushButton1_Action);
}

void frmSplash::Event_Open() {
  const std::string appFolder = platform::ApplicationFolder();

  // The one place where the spell checker is set up; every spell-checking
  // field of the other windows relies on it. A missing word list is the
  // spell checker's business: the splash opens all the same.
  platform::SpellChecker::Initialize(
      platform::Child(platform::Child(appFolder, "base dictionary"), platform::SpellChecker::kWordListFile));
  platform::SpellChecker::SetMaxSuggestions(5);

  // The splash's own connection. Whether it connects is not acted on here:
  // a missing bank is reported by the table of contents when it opens.
  TQS8D = platform::Connection::New();
  TQS8D->SetDatabaseFile(app::BankPath());
  TQS8D->Connect();
  // What this first opening did with a log beside the bank (put aside, or
  // left unread) is told now: the user may leave at the splash, and the
  // next start finds nothing left to tell.
  app::TellOfTheLogBesideTheBank();
  app::TellWhatNoOneAnswered();
  // Sessions the bank refused as the program last ended wait beside it:
  // stored now, before anything shows the last session.
  app::StoreSessionsKeptBesideTheBank(TQS8D);

  // The table of contents' backdrop, the stored skin's picture, is decoded
  // from now on, on a thread of its own: a Launch clicked as soon as the
  // splash shows finds it decoded, or nearly.
  if (platform::RecordSetPtr settings = TQS8D->SQLSelect("select skin from Settings1")) {
    settings->MoveFirst();
    if (!settings->AtEnd())
      if (const SkinStyle* skin = FindSkin(settings->Field("skin"))) contentsPicture_ = skin->contentsPicture;
  }
  if (contentsPicture_) app::DecodeAhead(contentsPicture_);

  // The pages of the first figures Launch shows (the bank's size, the last
  // session's chapter or the whole bank) are read ahead from now on, on a
  // thread of their own: on a cold start, a Launch clicked as soon as the
  // splash shows finds them in the system's cache instead of reading them
  // from the disk one at a time.
  // Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
  const std::optional<bank::LastSession> last = bank::ReadLastSession(*TQS8D);
  if (last) platform::ReadAhead(app::BankPath(), bank::figures::PagesOfFiguresOf(*TQS8D, last->chapter));
  // On a bank of millions, the bank's size a chapter's figures show is
  // counted from now on, apart: the table of contents' first frame finds it
  // kept instead of walking it. The count reads only in the log's mode, into
  // which the table of contents' opening puts the bank (the program's last
  // end left it in the rollback journal's): that bank is opened now, not in
  // the first idle piece, so that a Launch clicked at the splash's first
  // frame finds the count well on. The whole bank's counts give its size
  // themselves.
  if (last && !bank::IsWholeBankKey(last->chapter) && !bank::figures::CountedAtOnce(*TQS8D)) {
    contentsBank_ = app::hub::OpenBankAhead(contentsKey_);
    bankOpened_ = true;
    if (contentsBank_) bank::figures::CountBankSizeApart(*contentsBank_);
  } else {
    bank::figures::CountBankSizeApart(*TQS8D);
  }

  // The splash sound; a missing file leaves the player silent. Its player
  // needs the media library, which loads on a thread of its own, and the
  // sound starts once it is there and the user is not clicking. The library
  // is asked for only once the work ahead of Launch is done: while the
  // loader maps it and the multimedia libraries under it, a library the
  // program's own thread needs waits for it, and a click on Launch waited
  // with it. A splash launched away before then plays nothing.
  // Why this way: docs/speed.md, "The splash asks for its sound once its work ahead is done".
  MoviePlayer1().SetSpeaker(true);
  MoviePlayer1().SetHasStep(false);
  soundFile_ = platform::Child(appFolder, "splash1.aif");
  platform::AfterFirstPaint(*this, [this] { PrepareLaunch(); });
}

// What Launch needs is made ahead while the splash stands and the user does
// nothing, a piece at a time (the table of contents' backdrop, its bank
// opened, each of its first figures counted, its controls a few at a time),
// so that a click on "Launch Program" is handled as soon as the piece running
// ends. Launch does itself whatever is not done by then.
void frmSplash::PrepareLaunch() {
  platform::WhenIdle(*this, [this, step = 0]() mutable {
    // Launched away meanwhile: the rest is the table of contents'.
    if (!Visible()) return true;
    switch (step++) {
      case 0:
        // The backdrop, decoded on its thread since the splash opened, taken.
        if (contentsPicture_) contentsPicture_();
        return false;
      case 1:
        if (!bankOpened_) contentsBank_ = app::hub::OpenBankAhead(contentsKey_);
        bankOpened_ = true;
        return false;
      default:
        // One figure a piece; then the controls, in slices of their own.
        if (contentsBank_ && !app::hub::CountAhead(*contentsBank_, contentsKey_)) return false;
        app::hub::PrepareWhenIdle();
        MoviePlayer1().SetMovie(soundFile_);
        MoviePlayer1().Play();
        return true;
    }
  });
}

// The table of contents is shown before the splash hides, so that a window
// of the program is on screen all the time.
void frmSplash::cmdLaunch_Action(platform::PushButton&) {
  app::HandOverBank(std::move(contentsBank_));
  app::hub::Show();
  app::HandOverBank(nullptr);  // one the table of contents did not take (it was open)
  ui::frmSplash().Hide();
  MoviePlayer1().Stop();
  Timer1().SetEnabled(false);
}

void frmSplash::cmdExit_Action(platform::PushButton&) { platform::Quit(0); }

void frmSplash::Timer1_Action(platform::Timer&) {
  if (!Canvas4().Visible()) return;
  cmdLaunch().Push();
  ui::frmSplash().Close();
}

// The two hidden buttons. No window shows them; the key is read from the
// application's settings, never built into the program. Nothing is reported.
// The table of contents' connection opened ahead is let go of first: the
// file is rewritten, and the table of contents opens it as it then is.
void frmSplash::cmdEncrypt_Action(platform::PushButton&) {
  contentsBank_.reset();
  const std::string key = platform::EncryptionKey();
  if (!key.empty() && TQS8D) TQS8D->Encrypt(key);
}

void frmSplash::PushButton1_Action(platform::PushButton&) {
  contentsBank_.reset();
  if (TQS8D) TQS8D->Encrypt("");
}

}  // namespace ui
