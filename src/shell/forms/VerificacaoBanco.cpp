#include "shell/forms/VerificacaoBanco.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/firebird/DatabaseError.h"
#include "shell/Login.h"
#include "shell/forms/PesquisaIni.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/dialogs/MensagensErroConhecidas.h"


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
    if (pIndice < 0 || pIndice >= ListaBaseDados.size())
        return;
    try {
        T_Login::AtualizarEsquema(pIndice);
    } catch (const nx::fb::DatabaseError &e) {
        throw TExceptionValidacao(Mensagem(ListaBaseDados.at(pIndice), e));
    }
}
