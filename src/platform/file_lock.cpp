#include "file_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace platform {

namespace {

struct HeldLock {
  QString path;
  std::unique_ptr<QLockFile> lock;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

// One name per file, however it is reached (links, "..").
QString LockFileFor(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  QString file = info.canonicalFilePath();
  if (file.isEmpty()) file = info.absoluteFilePath();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  const QByteArray hash = QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
  return QDir(folder).filePath("drillmate-" + QString::fromLatin1(hash) + ".lock");
}

}  // namespace

bool LockForThisProcess(const std::string& path) {
  HeldLock& held = Held();
  const QString lockFile = LockFileFor(path);
  if (held.lock && held.path == lockFile) return true;
  held.lock.reset();
  auto lock = std::make_unique<QLockFile>(lockFile);
  // The lock lasts as long as its process, however long that is: it is stale
  // only when the process it names has ended, never for its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    held = {lockFile, std::move(lock)};
    return true;
  }
  return lock->error() != QLockFile::LockFailedError;
}

}  // namespace platform
