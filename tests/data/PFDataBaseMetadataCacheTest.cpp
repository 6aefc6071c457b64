#include "support/DatabaseFixtures.h"

#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "data/PFDataBaseMetadataCache.h"

#include <QCryptographicHash>

#include <atomic>
#include <barrier>
#include <thread>

using namespace nx::test;

namespace {

QString sha(const char *texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray(texto), QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(PFDataBaseMetadataCacheTest, KeysAreDigestsOfLengthPrefixedParts)
{
    EXPECT_EQ(TPFDataBaseMetadataCache::Digest({"TableExists", "PEDIDO"}), sha("11:TableExists6:PEDIDO"));
    EXPECT_EQ(TPFDataBaseMetadataCache::ConnectionKey(" srv ", 3050, "c:\\db\\a.fdb"), sha("3:SRV3050:11:C:\\DB\\A.FDB"));
    EXPECT_NE(TPFDataBaseMetadataCache::ConnectionKey("srv", 350, "a"),
              TPFDataBaseMetadataCache::ConnectionKey("srv3", 50, "a"));
}

TEST(PFDataBaseMetadataCacheTest, ConcurrentRequestsRunOneLoader)
{
    TPFDataBaseMetadataCache cache;
    std::atomic<int> cargas{0};
    std::barrier largada(8);
    // One byte per thread: the bits of a vector<bool> share words, and
    // threads writing neighbouring bits would race.
    std::vector<char> respostas(8, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            largada.arrive_and_wait();
            respostas[i] = std::get<bool>(cache.GetOrAdd("c", "k", [&] {
                ++cargas;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return TPFDataBaseMetadataValue(true);
            }));
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(cargas.load(), 1);
    EXPECT_EQ(std::count(respostas.begin(), respostas.end(), char(1)), 8);
}

TEST(PFDataBaseMetadataCacheTest, AFailedLoaderLeavesNothingAndWaitersComputeAgain)
{
    TPFDataBaseMetadataCache cache;
    std::atomic<int> cargas{0};
    std::atomic<bool> primeiroComecou{false};
    std::thread primeiro([&] {
        EXPECT_THROW(cache.GetOrAdd("c", "k",
                                    [&]() -> TPFDataBaseMetadataValue {
                                        ++cargas;
                                        primeiroComecou = true;
                                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                        throw std::runtime_error("conexão perdida");
                                    }),
                     std::runtime_error);
    });
    while (!primeiroComecou)
        std::this_thread::yield();
    const QStringList lista = std::get<QStringList>(cache.GetOrAdd("c", "k", [&] {
        ++cargas;
        return TPFDataBaseMetadataValue(QStringList{"ID"});
    }));
    primeiro.join();
    EXPECT_EQ(lista, QStringList{"ID"});
    EXPECT_EQ(cargas.load(), 2);
    EXPECT_EQ(cache.Count(), 1);
}

TEST(PFDataBaseMetadataCacheTest, ClearingOneConnectionKeepsTheOthers)
{
    TPFDataBaseMetadataCache cache;
    cache.GetOrAdd("a", "k", [] { return true; });
    cache.GetOrAdd("b", "k", [] { return false; });
    cache.Clear("a");
    EXPECT_EQ(cache.Count(), 1);
    int cargas = 0;
    cache.GetOrAdd("b", "k", [&] { ++cargas; return true; });
    EXPECT_EQ(cargas, 0);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

// Connections of two threads to the same database share one answer.
class MetadataConcorrenteTest : public DataTest {};

TEST_F(MetadataConcorrenteTest, ThreadsWithTheirOwnConnectionsShareTheAnswers)
{
    executarDeFora({QStringLiteral("create table PEDIDO (ID integer not null primary key)")});
    TPF_DataBase::ClearMetadataCache();
    std::barrier largada(4);
    std::barrier perguntaram(4);
    std::atomic<int> verdadeiros{0};
    std::atomic<int> respostas{-1};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            TAbsDataBase db;
            if (!db.Conectar(conexao())) {
                ADD_FAILURE() << "no connection";
                return;
            }
            TBaseDadosPadrao::RegisterTThread(TBaseDadosPadrao::CurrentThreadID(), &db);
            largada.arrive_and_wait();
            try {
                if (TPF_DataBase::TableExists(QStringLiteral("PEDIDO")) && TPF_DataBase::GetKeys("PEDIDO") == QStringList{"ID"})
                    ++verdadeiros;
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
            }
            perguntaram.arrive_and_wait(); // disconnecting clears the database's answers
            respostas = TPF_DataBase::MetadataCache().Count();
            perguntaram.arrive_and_wait();
            TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadID());
            db.Desconectar(true);
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(verdadeiros.load(), 4);
    EXPECT_EQ(respostas.load(), 2) << "one answer per question for the database";
}
