#include "config/Cfg_StatusReplicacao.h"

#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsMemDataSet.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_JSON.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <zip.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kTempoLimiteMs = 30000;
constexpr int kTentativas = 6;

const QStringList kTextosUST = {
    QStringLiteral("Em Erro!"),    QStringLiteral("Replicando"),   QStringLiteral("Destruindo"),
    QStringLiteral("Auto-Correção"), QStringLiteral("Desconectada"), QStringLiteral("Desativada"),
    QStringLiteral("Conectado"),   QStringLiteral("Sem Status"),   QStringLiteral("B.D. Incompatível"),
    QStringLiteral("Zerada"),      QStringLiteral("Neg./Inativ."),
};

const QStringList kTextosTipo = {
    QStringLiteral("DataCenter -> Loja"),
    QStringLiteral("Loja -> DataCenter"),
    QStringLiteral("Replicação de Backup"),
};

// Numbers of the document arrive as floating-point fields; ids read as
// whole numbers.
QString textoNumero(const nx::db::Field *pCampo)
{
    if (!pCampo || pCampo->IsNull())
        return {};
    if (pCampo->DataType() == nx::db::ftFloat) {
        const double valor = pCampo->AsFloat();
        if (std::trunc(valor) == valor)
            return QString::number(qint64(valor));
    }
    return pCampo->AsString();
}

int modo(const nx::db::DataSet &pDataSet)
{
    const nx::db::Field *campo = pDataSet.FindField(QStringLiteral("Modo"));
    return campo && !campo->IsNull() ? campo->AsInteger() : -1;
}

QString enderecoServico()
{
    const nx::IniFile ini(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8);
    const QString valor =
        ini.ReadString(QStringLiteral("SERVICOS"), QLatin1String(TCfg_StatusReplicacao::ChaveUrl)).trimmed();
    if (valor.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Endereço do serviço de status da replicação não definido: [SERVICOS] ")
                                    + QLatin1String(TCfg_StatusReplicacao::ChaveUrl));
    return valor;
}

void esperar(int pMs)
{
    if (pMs <= 0)
        return;
    QEventLoop laco;
    QTimer::singleShot(pMs, &laco, &QEventLoop::quit);
    laco.exec();
}

// Extracts every entry of the archive under pPasta; an entry whose name
// would land outside it is refused.
void extrair(const QString &pArquivo, const QString &pPasta)
{
    int erro = 0;
    zip_t *bruto = zip_open(QFile::encodeName(pArquivo).constData(), ZIP_RDONLY, &erro);
    if (!bruto)
        throw TExceptionErroInterno(QStringLiteral("O arquivo de status da replicação não é um zip válido."));
    const std::unique_ptr<zip_t, decltype(&zip_discard)> arquivo(bruto, &zip_discard);
    const QDir pasta(pPasta);
    const zip_int64_t total = zip_get_num_entries(bruto, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(bruto, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        const QString destino = QDir::cleanPath(pasta.absoluteFilePath(nome));
        if (nome.isEmpty() || QDir::isAbsolutePath(nome)
            || !destino.startsWith(QDir::cleanPath(pasta.absolutePath()) + QLatin1Char('/')))
            throw TExceptionErroInterno(QStringLiteral("Entrada inválida no arquivo de status da replicação: ") + nome);
        if (nome.endsWith(QLatin1Char('/'))) {
            pasta.mkpath(destino);
            continue;
        }
        pasta.mkpath(QFileInfo(destino).path());
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entrada(zip_fopen_index(bruto, zip_uint64_t(i), 0),
                                                                          &zip_fclose);
        QFile saida(destino);
        if (!entrada || !saida.open(QIODevice::WriteOnly))
            throw TExceptionErroInterno(QStringLiteral("Não foi possível extrair ") + nome);
        char buffer[16384];
        zip_int64_t lidos = 0;
        while ((lidos = zip_fread(entrada.get(), buffer, sizeof buffer)) > 0)
            saida.write(buffer, lidos);
        if (lidos < 0)
            throw TExceptionErroInterno(QStringLiteral("Não foi possível extrair ") + nome);
    }
}

} // namespace

TCfg_StatusReplicacao::TCfg_StatusReplicacao(QObject *AOwner) : QObject(AOwner)
{
    FDataSet = new TAbsMemDataSet(this);
    FDataSource = new nx::db::DataSource(FDataSet, this);
}

TCfg_StatusReplicacao::~TCfg_StatusReplicacao() = default;

void TCfg_StatusReplicacao::SetOnProgrees(TAbsProgressEvent pProgress)
{
    FProgress = std::move(pProgress);
}

QString TCfg_StatusReplicacao::PastaTrabalho()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("jsonReplicacao"));
}

QString TCfg_StatusReplicacao::ArquivoZip()
{
    return QDir(PastaTrabalho()).filePath(QStringLiteral("JsonTodosReplicadoresStatus.zip"));
}

QString TCfg_StatusReplicacao::ArquivoJson()
{
    return QDir(PastaTrabalho()).filePath(QStringLiteral("JsonTodosReplicadoresStatus.json"));
}

void TCfg_StatusReplicacao::baixar(const QString &pUrl)
{
    QNetworkAccessManager rede;
    QNetworkRequest pedido{QUrl(pUrl)};
    pedido.setTransferTimeout(kTempoLimiteMs);
    const std::unique_ptr<QNetworkReply> resposta(rede.get(pedido));
    connect(resposta.get(), &QNetworkReply::downloadProgress, this, [this](qint64 pRecebido, qint64 pTotal) {
        if (FProgress)
            FProgress(this, QStringLiteral("Atualizando Status"), int(pRecebido), int(pTotal < 0 ? pRecebido : pTotal),
                      ProgressOp_Atualizar);
    });
    QEventLoop laco;
    connect(resposta.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    if (!resposta->isFinished())
        laco.exec();
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (resposta->error() != QNetworkReply::NoError || status != 200)
        return;
    // Only a whole archive lands on disk: its presence marks a good download.
    QSaveFile arquivo(ArquivoZip());
    if (arquivo.open(QIODevice::WriteOnly)) {
        arquivo.write(resposta->readAll());
        arquivo.commit();
    }
}

void TCfg_StatusReplicacao::BaixarArquivoJSON()
{
    const QString url = enderecoServico();
    QDir pasta(PastaTrabalho());
    if (pasta.exists())
        pasta.removeRecursively();
    QDir().mkpath(PastaTrabalho());

    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        if (QFile::exists(ArquivoZip()))
            break;
        if (tentativa > 0)
            esperar(FEsperaTentativaMs);
        baixar(url);
        if (tentativa == kTentativas - 1 && !QFile::exists(ArquivoZip()))
            throw TExceptionValidacao(QStringLiteral("Não foi possivel consultar o status da replicação no webservice!\r"
                                                     "Por favor, espere alguns minutos e tente novamente."));
    }
    extrair(ArquivoZip(), PastaTrabalho());
}

void TCfg_StatusReplicacao::CriaCamposDataSet(const Json &pJsonObj)
{
    using namespace nx::db;
    for (const auto &[nome, valor] : pJsonObj.items()) {
        const QString campo = QString::fromStdString(nome);
        if (valor.is_boolean())
            FDataSet->CreateField(campo, ftBoolean);
        else if (valor.is_number())
            FDataSet->CreateField(campo, ftFloat);
        else
            FDataSet->CreateField(campo, ftString, 500);
    }
    FDataSet->CreateField(QStringLiteral("QTDE_NAOREPLICADO"), ftString, 50)->setAlignment(Qt::AlignLeft);
    FDataSet->CreateField(QStringLiteral("DATA_HORA_CONSULTA"), ftDateTime);
    FDataSet->CreateField(QStringLiteral("SERVIDOR"), ftString, 100);
    FDataSet->CreateField(QStringLiteral("SERVIDOR_ID"), ftInteger);

    auto textos = [this](Field *pCampo, QString &pTexto, bool pDisplay) { FieldOnGetText(pCampo, pTexto, pDisplay); };
    if (Field *ust = FDataSet->FindField(QStringLiteral("UST")))
        ust->OnGetText = textos;
    if (Field *tipo = FDataSet->FindField(QStringLiteral("Tipo"))) {
        tipo->OnGetText = textos;
        tipo->setAlignment(Qt::AlignLeft);
    }
    FDataSet->CreateDataSet();
}

void TCfg_StatusReplicacao::FieldOnGetText(nx::db::Field *Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    Text.clear();
    if (Sender->IsNull())
        return;
    const int valor = Sender->AsInteger();
    if (Sender->FieldName().compare(QLatin1String("UST"), Qt::CaseInsensitive) == 0) {
        Text = valor >= 0 && valor < kTextosUST.size() ? kTextosUST.at(valor) : textoNumero(Sender);
        return;
    }
    if (modo(*FDataSet) == 2) {
        const QString origem = textoNumero(FDataSet->FindField(valor == 1 ? QStringLiteral("EnBaseID")
                                                                           : QStringLiteral("EnOrigemID")));
        Text = QStringLiteral("Emp Orig: ") + origem + QStringLiteral(" -> Emp Dest: ")
            + textoNumero(FDataSet->FindField(QStringLiteral("ReBaseID")));
        return;
    }
    Text = valor >= 0 && valor < kTextosTipo.size() ? kTextosTipo.at(valor) : textoNumero(Sender);
}

void TCfg_StatusReplicacao::carregarDocumento()
{
    QFile arquivo(ArquivoJson());
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Arquivo não encontrado: ") + ArquivoJson());
    const QDateTime consulta = QFileInfo(arquivo).lastModified();
    const QByteArray texto = arquivo.readAll();
    const Json documento = Json::parse(texto.constBegin(), texto.constEnd());
    for (const Json &replicador : documento.at("Replicadores")) {
        const QString servidor = QString::fromStdString(replicador.at("DESCRICAO").dump());
        const int servidorId = int(replicador.at("ID").get<double>());
        for (const Json &replicacao : replicador.at("Replicacao")) {
            if (FDataSet->FieldCount() == 0)
                CriaCamposDataSet(replicacao);
            TPF_JSON::JsonToDataSet(replicacao, *FDataSet);
            FDataSet->FieldByName(QStringLiteral("SERVIDOR"))->setAsString(servidor);
            FDataSet->FieldByName(QStringLiteral("SERVIDOR_ID"))->setAsInteger(servidorId);
            FDataSet->FieldByName(QStringLiteral("DATA_HORA_CONSULTA"))->setAsDateTime(consulta);
            FDataSet->Post();
        }
    }
}

void TCfg_StatusReplicacao::Abrir()
{
    {
        // The document carries database passwords: it leaves the disk on
        // every path, a failed read included.
        struct Limpeza {
            ~Limpeza()
            {
                QFile::remove(ArquivoZip());
                QFile::remove(ArquivoJson());
            }
        } limpeza;
        try {
            carregarDocumento();
        } catch (const std::exception &e) {
            if (FDataSet->State() == nx::db::dsInsert)
                FDataSet->Cancel();
            const auto *nx = dynamic_cast<const nx::Exception *>(&e);
            throw TExceptionErroInterno(QStringLiteral("Ocorreu um erro ao consultar o status da replicação.\r\r")
                                        + (nx ? nx->message() : QString::fromUtf8(e.what())));
        }
    }

    const int empresa = GSysCfg()->Geral()->CIEmpresaID;
    const QString naoEncontrada =
        QStringLiteral("Não foi encontrada a empresa %1 no servidor de Replicação.").arg(empresa);
    if (!FDataSet->FindField(QStringLiteral("EmpID")))
        throw TExceptionValidacao(naoEncontrada);
    FDataSet->setFilter(QStringLiteral("EmpID = %1").arg(empresa));
    FDataSet->setFiltered(true);
    if (FDataSet->IsEmpty())
        throw TExceptionValidacao(naoEncontrada);
}

void TCfg_StatusReplicacao::Fechar()
{
    // The filter goes first: rows hidden by it (a company not found) are
    // emptied too.
    FDataSet->setFiltered(false);
    FDataSet->setFilter({});
    if (FDataSet->Active() && !FDataSet->IsEmpty())
        FDataSet->EmptyDataSet();
}

QVariant TCfg_StatusReplicacao::contaCentral(int pModo)
{
    TConexao conexao;
    conexao.IP = FDataSet->FieldByName(QStringLiteral("EnIP"))->AsString();
    conexao.Alias = FDataSet->FieldByName(QStringLiteral("EnAlias"))->AsString();
    conexao.User = FDataSet->FieldByName(QStringLiteral("EnUser"))->AsString();
    conexao.Senha = FDataSet->FieldByName(QStringLiteral("EnPass"))->AsString();
    TAbsDataBase central;
    struct Desconecta {
        TAbsDataBase &db;
        ~Desconecta() { db.Desconectar(true); }
    } desconecta{central};
    if (!central.Conectar(conexao))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível conectar à base do DataCenter."));
    if (pModo != 2)
        return central.GetLookup(1, QStringLiteral("1"), QStringLiteral("CHANGE_CENTRAL"), QStringLiteral("COUNT(ID)"),
                                 {}, nullptr, true);
    return central.GetLookup(FDataSet->FieldByName(QStringLiteral("EnBaseID"))->Value(), QStringLiteral("BASE"),
                             QStringLiteral("CHANGE_CENTRAL"), QStringLiteral("COUNT(ID)"),
                             TLookupCondicao(QStringLiteral("BASE_ORIGEM = :ORIGEM"),
                                             {{QStringLiteral("ORIGEM"),
                                               FDataSet->FieldByName(QStringLiteral("EnOrigemID"))->Value()}}),
                             nullptr, true);
}

QVariant TCfg_StatusReplicacao::contaSatelite()
{
    return TBaseDadosPadrao::BD()->GetLookup(1, QStringLiteral("1"), QStringLiteral("CHANGE_SATELITE"),
                                             QStringLiteral("COUNT(ID)"), {}, nullptr, true);
}

void TCfg_StatusReplicacao::ContaNaoReplicado()
{
    try {
        const nx::db::Field *tipo = FDataSet->FieldByName(QStringLiteral("Tipo"));
        const int modoAtual = modo(*FDataSet);
        QVariant quantidade;
        switch (tipo->IsNull() ? -1 : tipo->AsInteger()) {
        case 0:
            quantidade = contaCentral(modoAtual);
            break;
        case 1:
            quantidade = contaSatelite();
            break;
        case 2: {
            const QVariant central = contaCentral(modoAtual);
            const QVariant satelite = contaSatelite();
            if (!central.isNull() && !satelite.isNull())
                quantidade = central.toLongLong() + satelite.toLongLong();
            break;
        }
        default:
            throw TExceptionErroInterno(
                QStringLiteral("Tipo nao previsto no Case. Função Btn_QtdeNaoReplicadoClick. Unit TfCfg_StatusReplicacao.\r\r"
                               "Por favor, entre em contato com a Nolvex Sistemas."));
        }
        if (quantidade.isNull())
            return;
        FDataSet->Edit();
        FDataSet->FieldByName(QStringLiteral("QTDE_NAOREPLICADO"))
            ->setAsString(QStringLiteral("Registros não replicados: ") + QString::number(quantidade.toLongLong()));
        FDataSet->Post();
    } catch (const std::exception &e) {
        if (FDataSet->State() == nx::db::dsEdit)
            FDataSet->Cancel();
        const auto *nx = dynamic_cast<const nx::Exception *>(&e);
        throw TExceptionErroInterno(QStringLiteral("Nao foi possível consultar os registros nao replicados.\r\r")
                                    + (nx ? nx->message() : QString::fromUtf8(e.what())));
    }
}
