#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QSerialPort;
struct WorkerLink;

// One answer as received. Only the bytes the answer carried can be read: a step that needs a
// byte beyond its length sees -1, never a byte left over from another answer, so an answer too
// short for what a step reads is that step's wrong answer.
class Answer
{
public:
    static constexpr int Capacity = 256;

    // SendCommand's result for this answer: its length, or a negative code.
    qint64 result = -1;
    unsigned char bytes[Capacity];

    bool answered() const { return result >= 1; }
    int length() const { return answered() ? int(result) : 0; }
    // Whether the answer carries bytes 0..count-1.
    bool carries(int count) const { return length() >= count; }
    // Byte `index`, or -1 when the answer does not carry it.
    int at(int index) const { return index >= 0 && index < length() ? bytes[index] : -1; }
    // Copies bytes first..first+count-1 to `destination` when the answer carries them all;
    // otherwise copies nothing and returns false.
    bool copy(int first, int count, unsigned char *destination) const;
    // Copies what the answer carries of bytes first..first+count-1; returns how many.
    int copyCarried(int first, int count, unsigned char *destination) const;
};

// A frame to send: a builder of Protocol writes it and returns its length.
struct Frame
{
    unsigned char bytes[256];
    int length = 0;
};

// Base of the workers that run one device operation on a thread of their own.
//
// A worker is created without a parent, moved to its thread by its dialog and runs doWork()
// once. doWork() creates, uses and deletes its QSerialPort on that thread and reports only
// through signals. A derived worker writes only its own steps with the protected helpers
// below; they carry the rules every operation shares:
// - every helper that ends the operation closes and deletes the port and emits finished() as
//   its last signal, exactly once: after such a helper returned false (or after fail(),
//   finishWith(), stopIfRequested() returning true) doWork() must return at once;
// - a request not answered is sent once more, unless a stop was requested meanwhile;
// - a stop request ends the operation silently at the next check, also in the middle of an
//   exchange that waits on a silent or babbling line;
// - an answer is judged only by bytes it carries.
// If doWork() returns without ending the operation, the base ends it silently (port closed,
// finished() emitted), so finished() always comes.
//
// Message texts are passed in by the derived worker, translated in its own context.
class DeviceWorker : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWorker(const QString &portName);
    ~DeviceWorker() override;

    QString portName;
    std::atomic_bool stopRequested{false};

public slots:
    virtual void doWork() = 0;
    void stopWork();

signals:
    void finished();
    void updateProgress(int percent);
    void setProgress(bool percentMode);
    void ErrorCritical(const QString &text);
    void ErrorInformation(const QString &text);
    void SetText(const QString &text, bool problem);

protected:
    // Creates the port and opens it in interface mode (19200 baud, DTR on) or lock-link mode.
    // On failure ends the operation with `failureText`, followed on a second line by the port's
    // name and why it could not be opened.
    bool openPortOrFail(bool interfaceMode, const QString &failureText);
    // Closes the port and opens it again by name in the other mode; the result is not
    // examined (an exchange on a port that failed to open gets no answer).
    void switchMode(bool interfaceMode);
    QSerialPort *port() const { return serialPort; }

    // One request, sent once more when the first try is not answered (unless a stop was
    // requested). True when answered. Does not end the operation.
    bool exchange(const Frame &frame, Answer &answer, int capacity = Answer::Capacity);
    // One try only (the Dallas key reader is asked without repetition). True when answered.
    bool exchangeOnce(const Frame &frame, Answer &answer, int capacity = Answer::Capacity);
    // exchange(); when the request is not answered, ends the operation: silently when a stop
    // was requested, otherwise with `noAnswerText`. True when answered.
    bool requestOrFail(const Frame &frame, Answer &answer, const QString &noAnswerText);
    // True when the answer carries byte `index` and it is `value`; otherwise ends the
    // operation with `wrongText`.
    bool expectOrFail(const Answer &answer, int index, unsigned char value, const QString &wrongText);
    // True when the answer carries bytes 0..count-1; otherwise ends the operation with `wrongText`.
    bool expectLengthOrFail(const Answer &answer, int count, const QString &wrongText);

    // The keypad's session: 4 key bytes of an OpenSession answer.
    static constexpr int SessionKeySize = 4;
    // Takes the session key from an OpenSession answer into `sessionKey`; an answer without the
    // echo or too short for the key ends the operation with `wrongText`.
    bool sessionKeyOrFail(const Answer &answer, unsigned char *sessionKey, const QString &wrongText);
    // Has the interface encipher a lock-link request in place (the port is in interface mode when
    // `interfaceMode`). A request the interface did not encipher gets length 0: no device answers
    // it, so the exchange that sends it reports the failure.
    void encipher(Frame &frame, const unsigned char *sessionKey, unsigned char seed, bool interfaceMode);
    // Has the interface decipher a lock-link answer in place (the port is in interface mode when
    // `interfaceMode`). An answer the interface does not decipher still holds cipher bytes, never
    // data: that, or an answer too long to decipher, ends the operation with `wrongText`.
    bool decipherOrFail(Answer &answer, const unsigned char *sessionKey, unsigned char seed, bool interfaceMode,
                        const QString &wrongText);

    // Ends the operation silently when a stop was requested; true when it did.
    bool stopIfRequested();
    // setProgress(true), updateProgress(percent) and SetText(text, false).
    void reportProgress(int percent, const QString &text);

    // Ends the operation with a failure message.
    void fail(const QString &text);
    // Ends the operation successfully with the final message (emitDone()).
    void finishWith(const QString &text);
    // Emits the final message of a successful operation; a worker whose information signal
    // carries more overrides it.
    virtual void emitDone(const QString &text);

    bool ended() const { return hasEnded; }

private slots:
    // Connected after doWork() to the thread's start: ends an operation doWork() left open.
    void endIfStillRunning();

private:
    friend class DeviceOperationDialog;
    void end();

    QSerialPort *serialPort = nullptr;
    bool hasEnded = false;
    std::shared_ptr<WorkerLink> link;  // set by the dialog that runs this worker
};
