#include "app/frmSplash.h"

#include "app/bank.h"
#include "contents/frmContents.h"
#include "contents/skins.h"
#include "platform/after_paint.h"
#include "platform/folders.h"
#include "platform/seams.h"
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

  // The splash sound; a missing file leaves the player silent. Its player
  // loads the media libraries, which takes longer than everything else here:
  // it starts once the splash is on screen, so that the user sees the program
  // at once. A splash launched away before it was painted plays nothing.
  MoviePlayer1().SetSpeaker(true);
  MoviePlayer1().SetHasStep(false);
  platform::AfterFirstPaint(*this, [this, appFolder] {
    if (!Visible()) return;
    MoviePlayer1().SetMovie(platform::Child(appFolder, "splash1.aif"));
    MoviePlayer1().Play();
  });
  // The table of contents' backdrop, the stored skin's picture, is decoded
  // while the splash shows, so that Launch shows the table of contents sooner.
  platform::AfterFirstPaint(*this, [this] {
    if (!Visible() || !TQS8D) return;
    platform::RecordSetPtr settings = TQS8D->SQLSelect("select skin from Settings1");
    if (!settings) return;
    settings->MoveFirst();
    if (settings->AtEnd()) return;
    if (const SkinStyle* skin = FindSkin(settings->Field("skin")))
      if (skin->contentsPicture) skin->contentsPicture();
  });
  // And its bank opened and its first figures counted, which on a large
  // bank is most of its opening.
  platform::AfterFirstPaint(*this, [this] {
    if (Visible()) contentsBank_ = ui::OpenBankForContents();
  });
  // And its controls are made, so that Launch only has to open it.
  platform::AfterFirstPaint(*this, [this] {
    if (Visible()) platform::PrepareSpare<class frmContents>();
  });
}

// The table of contents is shown before the splash hides, so that a window
// of the program is on screen all the time.
void frmSplash::cmdLaunch_Action(platform::PushButton&) {
  app::HandOverBank(std::move(contentsBank_));
  ui::frmContents().Show();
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
