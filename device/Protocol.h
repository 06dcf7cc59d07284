#pragma once

#include <QString>
#include <QtGlobal>

class QSerialPort;

// Every byte that goes over the serial link: frame builders, the CRC that closes each
// frame, and the two cipher requests the interface performs for the keypad.
//
// Each builder writes one whole frame from buf[0] and returns its length; when `capacity`
// is smaller than the frame it writes nothing and returns 0.
class Protocol
{
public:
    // Lock families by the index the menus and the workers use; each closes its lock-link
    // frames with its own CRC seed.
    enum Family { Corvane = 0, Tolvik = 1, Ambrel = 2, Ambrel2Users = 3 };

    // Command bytes: byte 2 of a lock-link frame, byte 1 of an interface frame.
    struct Code
    {
        static constexpr unsigned char OpenSession = 0xA2;
        static constexpr unsigned char CloseSession = 0xA3;
        static constexpr unsigned char VersionRequest = 0xA4;
        static constexpr unsigned char ReadOption = 0xB4;
        static constexpr unsigned char StatusRequest = 0x26;
        static constexpr unsigned char ReportRequest = 0x23;
        static constexpr unsigned char AuditStart = 0x2D;
        static constexpr unsigned char AuditStartExt = 0x6D;
        static constexpr unsigned char AuditNext = 0x8D;
        static constexpr unsigned char AuditNextExt = 0x7D;
        static constexpr unsigned char CheckPresence = 0x06;
        static constexpr unsigned char ReadDallas = 0x04;
        static constexpr unsigned char WriteDallas = 0x05;
        static constexpr unsigned char Encipher = 0x03;
        static constexpr unsigned char Decipher = 0x02;
    };

    // What the workers look for in answers (byte positions in the answer as received).
    struct Reply
    {
        static constexpr unsigned char VersionEcho = 0xA4;       // byte 2
        static constexpr unsigned char StatusLength = 0x2A;      // byte 1
        static constexpr unsigned char OpenSessionEcho = 0xA2;   // byte 2; bytes 3..6 the session key
        static constexpr unsigned char ReadOptionEcho = 0xB4;    // byte 2; deciphered data from byte 7
        static constexpr unsigned char CloseSessionEcho = 0xB0;  // byte 2
        static constexpr unsigned char EndOfAudit = 0x80;        // byte 1 of any audit answer
        static constexpr unsigned char ExtendedAudit = 0x00;     // byte 2 of the extended start answer
        static constexpr int SessionKeyFirst = 3;
        static constexpr int RecordFirst = 2;                    // bytes 2..9: one 8-byte record
        static constexpr int OptionDataFirst = 7;
        static constexpr int VersionByte = 7;
        static constexpr int ReportFirst = 8;
        static constexpr int NoKeyLength = 4;                    // presence answer without a key
        static constexpr int KeyLength = 11;                     // presence answer with a key
        static constexpr int KeyFamilyByte = 2;
        static constexpr unsigned char AuditKeyFamily = 0x0C;
        static constexpr int PageWrittenLength = 3;
        static constexpr int PageDataFirst = 2;                  // bytes 2..33: the page read
    };

    static const unsigned char kkm[4];
    static const unsigned char avtqfuzdkRgslui[3];
    static const unsigned char fahkfeqfsQqlztzt[3];

    // CRC seed of a lock family: 0 Corvane 0x15, 1 Tolvik 0xE1, 2 Ambrel 0x6D, any other 0xF5.
    static unsigned char SeedForFamily(int family);

    // Dallas/Maxim CRC-8 over buf[first..last] (inclusive) from `seed`; the seed when first > last.
    static unsigned char Crc(const unsigned char *buf, int first, int last, unsigned char seed);

    static int OpenSession(unsigned char *buf, int capacity, unsigned char seed);
    static int CloseSession(unsigned char *buf, int capacity, unsigned char seed);
    static int VersionRequest(unsigned char *buf, int capacity, unsigned char seed);
    static int ReadOption(unsigned char *buf, int capacity, unsigned char block, unsigned char offset,
                          unsigned char count, unsigned char seed);
    static int StatusRequest(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int ReportRequest(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int AuditStart(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int AuditStartExt(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int AuditNext(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int AuditNextExt(unsigned char address, unsigned char *buf, int capacity, unsigned char seed);
    static int CheckPresence(unsigned char *buf, int capacity);
    static int ReadDallas(unsigned char *buf, int capacity, unsigned char pageHigh, unsigned char pageLow);
    static int WriteDallas(unsigned char *buf, int capacity, unsigned char pageHigh, unsigned char pageLow,
                           const unsigned char *data, int n);

    // Have the interface encipher the payload (bytes 3..len-2) of a lock-link request in place,
    // then close the frame again with a fresh CRC. `interfaceMode` tells whether the port is
    // already open in interface mode; otherwise it is switched there and back to lock-link mode.
    // Returns len when the interface answered with the whole payload, 0 when it did not (no
    // answer, or one too short to carry the payload: the payload is then left as it was) or
    // when len is outside 5..64.
    static int EncryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                          const unsigned char *sessionKey, unsigned char seed, bool interfaceMode);
    // The same for deciphering a received lock-link answer in place (len 5..255).
    static int DecryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                          const unsigned char *sessionKey, unsigned char seed, bool interfaceMode);
};
