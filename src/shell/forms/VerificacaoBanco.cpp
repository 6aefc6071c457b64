#include "shell/forms/VerificacaoBanco.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/SchemaUpdater.h"
#include "shell/Login.h"
#include "shell/forms/PesquisaIni.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/dialogs/MensagensErroConhecidas.h"

#include <QSet>

#include <memory>

int TVerificacaoBanco::IndicePadrao()
{
    const int indice = pesquisaini::Ler(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0")).toInt();
    return indice >= 0 && indice < ListaBaseDados.size() ? indice : 0;
}

QString TVerificacaoBanco::Mensagem(const TCfcDatabase &pBase, const std::exception &pErro)
{
    const QString onde = pBase.IP.trimmed().isEmpty()
                             ? QStringLiteral("Arquivo: %1").arg(pBase.Path)
                             : QStringLiteral("Servidor: %1 - banco de dados: %2").arg(pBase.IP, pBase.Path);
    return QStringLiteral("Não foi possível abrir o banco de dados \"%1\".\r%2\r%3")
        .arg(pBase.Alias, TMensagensErroConhecidas::Traduzir(TExcecaoAplicacao::Mensagem(pErro)), onde);
}

void TVerificacaoBanco::AtualizarEsquema(int pIndice)
{
    static QSet<int> atualizadas;
    if (pIndice < 0 || pIndice >= ListaBaseDados.size() || atualizadas.contains(pIndice))
        return;
    const TCfcDatabase &base = ListaBaseDados.at(pIndice);
    if (base.Path.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Caminho do banco de dados não informado (DADOS_PATH)."));
    nx::fb::ConnectParams p;
    p.host = base.IP;
    p.port = base.Porta;
    p.database = base.Path;
    p.user = T_Login::UsuarioBanco();
    p.password = base.Senha.trimmed().isEmpty() ? GetTextoInternoLogin() : base.Senha;
    std::unique_ptr<nx::fb::Attachment> attachment;
    try {
        attachment = std::make_unique<nx::fb::Attachment>(p);
    } catch (const nx::fb::DatabaseError &e) {
        throw TExceptionValidacao(Mensagem(base, e));
    }
    nx::schema::SchemaUpdater(*attachment).upgrade();
    atualizadas.insert(pIndice);
}
