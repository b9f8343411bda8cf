// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server's protocol as we write and read it: packets byte for byte as the server reads
// them, frames gathered from any split of the arriving bytes, the server's bytes read within
// their bounds, and where the server and its cookie are looked for.
#include "sound/ServerProtocol.h"

#include <QTest>

#include <string>
#include <vector>

using namespace numerilo::soundserver;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(std::uint8_t(v));
    return out;
}

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

Bytes text(const std::string& s) {
    Bytes out(s.begin(), s.end());
    out.push_back(0);
    return out;
}

// A whole control frame around a payload.
Bytes controlFrame(const Bytes& payload) {
    const auto n = std::uint32_t(payload.size());
    Bytes frame = bytes({int(n >> 24),
                         int(n >> 16 & 0xFF),
                         int(n >> 8 & 0xFF),
                         int(n & 0xFF),
                         0xFF,
                         0xFF,
                         0xFF,
                         0xFF,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0});
    append(frame, payload);
    return frame;
}

} // namespace

class TestServerProtocol : public QObject {
    Q_OBJECT
private slots:
    // A request to play a cached sound, as the server reads it: the command and sequence number,
    // the sink (none by index, by name "none"), the volume, the sample's name and a property list
    // of key, length and bytes, ended by a null string.
    void playRequestIsWrittenAsTheServerReadsIt() {
        PacketWriter packet(Command::PlaySample, 7);
        packet.u32(kNoIndex)
            .noString()
            .u32(kNormalVolume)
            .string("numerilo-RICHTIG")
            .properties({{"media.name", "RICHTIG"}});
        Bytes payload = bytes({'L',  0,    0,    0,    18,  'L', 0, 0, 0, 7, 'L',
                               0xFF, 0xFF, 0xFF, 0xFF, 'N', 'L', 0, 1, 0, 0, 't'});
        append(payload, text("numerilo-RICHTIG"));
        append(payload, bytes({'P', 't'}));
        append(payload, text("media.name"));
        append(payload, bytes({'L', 0, 0, 0, 8, 'x', 0, 0, 0, 8}));
        append(payload, text("RICHTIG"));
        append(payload, bytes({'N'}));
        QCOMPARE(packet.frame(), controlFrame(payload));
        QCOMPARE(packet.sequence(), 7u);
    }

    // Introduction and the announcement of a sound: the cookie as 256 bytes of arbitrary data,
    // the sample format (signed 16 bit), channels and rate, and the channel map.
    void authAndUploadAreWrittenAsTheServerReadsThem() {
        std::vector<std::uint8_t> cookie(kCookieLength, 0xAB);
        PacketWriter auth(Command::Auth, 0);
        auth.u32(kProtocolVersion).arbitrary(cookie);
        Bytes payload =
            bytes({'L', 0, 0, 0, 8, 'L', 0, 0, 0, 0, 'L', 0, 0, 0, 32, 'x', 0, 0, 1, 0});
        append(payload, cookie);
        QCOMPARE(auth.frame(), controlFrame(payload));

        PacketWriter upload(Command::CreateUploadStream, 1);
        upload.string("s").sampleSpec(kS16Little, 2, 22050).channelMap(2).u32(400).properties({});
        payload = bytes({'L', 0, 0,    0,    15,  'L', 0, 0, 0,   1, 't', 's', 0,    'a', 3,  2,
                         0,   0, 0x56, 0x22, 'm', 2,   1, 2, 'L', 0, 0,   1,   0x90, 'P', 'N'});
        QCOMPARE(upload.frame(), controlFrame(payload));

        // Sound data goes on the stream's channel.
        QCOMPARE(dataFrameHeader(5, 400),
                 bytes({0, 0, 1, 0x90, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // A name with a zero byte ends there, as the server would read it, rather than shifting
    // everything after it.
    void stringEndsAtItsFirstZeroByte() {
        PacketWriter packet(Command::PlaySample, 1);
        packet.string(std::string("ab\0cd", 5)).u32(1);
        Bytes payload =
            bytes({'L', 0, 0, 0, 18, 'L', 0, 0, 0, 1, 't', 'a', 'b', 0, 'L', 0, 0, 0, 1});
        QCOMPARE(packet.frame(), controlFrame(payload));
    }

    // Two replies and a frame of sound data, arriving split at every possible place, come out
    // whole, in order, with their channels.
    void framesComeOutWholeHoweverTheBytesArrive() {
        Bytes stream = PacketWriter(Command::Reply, 3).u32(42).frame();
        append(stream, dataFrameHeader(9, 3));
        append(stream, bytes({1, 2, 3}));
        append(stream, PacketWriter(Command::Error, 4).u32(1).frame());
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            FrameReader reader;
            std::vector<Frame> frames;
            for (const auto& part :
                 {std::span(stream).first(cut), std::span(stream).subspan(cut)}) {
                QVERIFY(reader.add(part));
                while (auto frame = reader.next())
                    frames.push_back(*frame);
            }
            QCOMPARE(frames.size(), 3u);
            PacketReader first(frames[0].payload);
            QCOMPARE(first.u32(), std::optional<std::uint32_t>(2));
            QCOMPARE(first.u32(), std::optional<std::uint32_t>(3));
            QCOMPARE(first.u32(), std::optional<std::uint32_t>(42));
            QVERIFY(first.atEnd());
            QCOMPARE(frames[1].channel, 9u);
            QCOMPARE(frames[1].payload, bytes({1, 2, 3}));
            QCOMPARE(frames[2].channel, kControlChannel);
            QCOMPARE(frames[2].payload.size(), 15u);
        }
    }

    // A frame longer than any the server sends ends the reading, before its bytes are awaited.
    void overLongFrameIsRefused() {
        FrameReader reader;
        Bytes head = bytes(
            {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(!reader.add(head));
        QVERIFY(!reader.next());
        QVERIFY(!reader.add(PacketWriter(Command::Reply, 1).frame()));
        QVERIFY(!reader.next());

        FrameReader atTheLimit;
        Bytes limit = dataFrameHeader(1, kLongestFrame);
        QVERIFY(atTheLimit.add(limit));
        QVERIFY(!atTheLimit.next()); // waits for its bytes
    }

    // Values are read within what arrived: a cut-off value, another tag where a number should
    // be, or reading past the end all fail, and once failed every further read fails too.
    void readerStaysWithinTheBytes_data() {
        QTest::addColumn<Bytes>("payload");
        QTest::addColumn<int>("whole"); // how many numbers read before the first failure
        QTest::newRow("two numbers") << bytes({'L', 0, 0, 0, 1, 'L', 0, 0, 0, 2}) << 2;
        QTest::newRow("cut off") << bytes({'L', 0, 0, 0, 1, 'L', 0, 0}) << 1;
        QTest::newRow("a string, not a number") << bytes({'t', 'a', 0, 0, 0}) << 0;
        QTest::newRow("a tag alone") << bytes({'L'}) << 0;
        QTest::newRow("nothing") << Bytes{} << 0;
    }
    void readerStaysWithinTheBytes() {
        QFETCH(Bytes, payload);
        QFETCH(int, whole);
        PacketReader reader(payload);
        int read = 0;
        while (reader.u32())
            ++read;
        QCOMPARE(read, whole);
        QVERIFY(!reader.ok());
        QVERIFY(!reader.atEnd());
        QVERIFY(!reader.u32());
    }

    void serverSocketsInOrder_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("pulseRuntime");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<std::vector<std::string>>("sockets");
        const std::string system = "/var/run/pulse/native";
        QTest::newRow("the runtime folder, then the system's")
            << ""
            << ""
            << "/run/user/1000" << std::vector<std::string>{"/run/user/1000/pulse/native", system};
        QTest::newRow("the server's own runtime path first")
            << ""
            << "/tmp/p"
            << "/run/user/1000" << std::vector<std::string>{"/tmp/p/native", system};
        QTest::newRow("no runtime folder") << ""
                                           << ""
                                           << "" << std::vector<std::string>{system};
        QTest::newRow("a named server alone")
            << "unix:/tmp/s/native"
            << ""
            << "/run/user/1000" << std::vector<std::string>{"/tmp/s/native"};
        QTest::newRow("a list: local ones, this machine's")
            << " tcp:host:4713 /a/native\t{m1}unix:/b/native {other}/c/native host unix:/d "
            << ""
            << "" << std::vector<std::string>{"/a/native", "/b/native", "/d"};
        QTest::newRow("only network servers: none")
            << "tcp:host localhost"
            << ""
            << "/run/user/1000" << std::vector<std::string>{};
        QTest::newRow("an unclosed machine id") << "{m1/a"
                                                << ""
                                                << "" << std::vector<std::string>{};
    }
    void serverSocketsInOrder() {
        QFETCH(QString, server);
        QFETCH(QString, pulseRuntime);
        QFETCH(QString, runtime);
        QFETCH(std::vector<std::string>, sockets);
        const QByteArray s = server.toUtf8(), p = pulseRuntime.toUtf8(), r = runtime.toUtf8();
        QCOMPARE(serverSockets(server.isEmpty() ? nullptr : s.constData(), p.constData(),
                               r.constData(), "m1"),
                 sockets);
    }

    void cookieFilesInOrder() {
        using Files = std::vector<std::string>;
        QCOMPARE(cookieFiles("/c", "/h/conf", "/h"),
                 (Files{"/c", "/h/conf/pulse/cookie", "/h/.pulse-cookie"}));
        QCOMPARE(cookieFiles(nullptr, nullptr, "/h"),
                 (Files{"/h/.config/pulse/cookie", "/h/.pulse-cookie"}));
        QCOMPARE(cookieFiles("", "", ""), Files{});
    }
};

QTEST_APPLESS_MAIN(TestServerProtocol)
#include "tst_ServerProtocol.moc"
