/*
 * Starts update-server GETs under a single-shot watchdog timer, and later uses a property the
 * watchdog sets on the reply to tell a time-out abort from any other cancel. The time-outs are
 * file-wide values, read when each request starts.
 */
#include "app/UpdateRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace UpdateRequest {

namespace {

const char TimedOutProperty[] = "updateRequestTimedOut";

int connectMs = 15000;
int stallMs = 30000;

}  // namespace

QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &url)
{
    QNetworkReply *reply = manager->get(QNetworkRequest(url));

    // The timer is the reply's child, so it goes with the reply; abort() finishes the reply
    // synchronously, before this slot returns.
    auto *watchdog = new QTimer(reply);
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, reply, [reply] {
        // The mark is set before abort(), because abort() finishes the reply at once and any
        // finished handler must already see it.
        reply->setProperty(TimedOutProperty, true);
        reply->abort();
    });
    // Copied now, so a later setTimeouts call does not change the stall time of a request that is
    // already running.
    const int stall = stallMs;
    auto progress = [watchdog, stall] { watchdog->start(stall); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, watchdog, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, watchdog, progress);
    QObject::connect(reply, &QNetworkReply::finished, watchdog, &QTimer::stop);
    watchdog->start(connectMs);
    return reply;
}

bool timedOut(const QNetworkReply *reply)
{
    return reply->property(TimedOutProperty).toBool();
}

bool cancelledByUser(const QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::OperationCanceledError && !timedOut(reply);
}

void setTimeouts(int connect, int stall)
{
    connectMs = connect;
    stallMs = stall;
}

int connectTimeout()
{
    return connectMs;
}

int stallTimeout()
{
    return stallMs;
}

}  // namespace UpdateRequest
