#pragma once

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// Requests to the update server. Qt's FTP client never finishes a request to a server that
// accepts the connection and then says nothing, so every request carries a watchdog: it
// aborts the reply when nothing arrives within the connect time-out of the start, or within
// the stall time-out of the last progress. The reply then finishes with
// OperationCanceledError and timedOut() tells it from a cancel by the user.
namespace UpdateRequest {

// Starts a GET of `url` on `manager` under a watchdog. The reply belongs to the manager.
QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &url);

// Whether the watchdog ended the reply.
bool timedOut(const QNetworkReply *reply);

// The user's Cancel: an abort that the watchdog did not make.
bool cancelledByUser(const QNetworkReply *reply);

// Time-outs in milliseconds for the requests started from now on (15 s to connect,
// 30 s without progress unless set). Tests shorten them.
void setTimeouts(int connectMs, int stallMs);
int connectTimeout();
int stallTimeout();

}  // namespace UpdateRequest
