#pragma once
// Small file and environment helpers for the tests that write files.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline QByteArray contents(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void put(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Restores an environment variable when the test ends.
struct EnvGuard {
  explicit EnvGuard(const char *n)
      : name(n), had(qEnvironmentVariableIsSet(n)), value(qgetenv(n)) {}
  ~EnvGuard() { had ? qputenv(name, value) : qunsetenv(name); }
  const char *name;
  bool had;
  QByteArray value;
};
