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
    // Returns len when the interface answered, 0 when it did not or len is outside 5..64.
    static int EncryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                          const unsigned char *sessionKey, unsigned char seed, bool interfaceMode);
    // The same for deciphering a received lock-link answer in place.
    static int DecryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                          const unsigned char *sessionKey, unsigned char seed, bool interfaceMode);
};
