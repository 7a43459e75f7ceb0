#pragma once
// A certificate for 127.0.0.1 signed by its own key, made fresh for each test: no system
// trusts it, so a client that verifies the server must refuse it.
#include <QSslCertificate>
#include <QSslKey>

struct SelfSignedCertificate {
  QSslCertificate certificate;
  QSslKey key;

  // Null members when the key or certificate could not be made.
  static SelfSignedCertificate make();
};
