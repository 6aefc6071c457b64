#include "shell/Otr_Usuario.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Exception.h"
#include "shell/ShellServicos.h"
#include "shell/ShellSql.h"
#include "util/PF_Criptografia.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// One row of SYS_USUARIO as the password test reads it.
struct TLinhaUsuario {
    QVariant NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, NEW_SALT, SENHA, CODIGO_VALIDACAO, ID, NOME, NEW_SENHA;
    int BloqueioSegundos = 0; // > 0 while the user is blocked
};

const QString kColunas = QStringLiteral(
    "NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, NEW_SALT, SENHA, CODIGO_VALIDACAO, ID, NOME, NEW_SENHA, "
    "DATEDIFF(SECOND FROM CURRENT_TIMESTAMP TO LOGIN_BLOQUEIO_ATE) BLOQUEIO_SEGUNDOS");

bool branco(const QString &s)
{
    return s.trimmed().isEmpty();
}

// The row whose column equals the value; none for no row.
std::optional<TLinhaUsuario> lerUsuario(const QString &pColuna, const QString &pValor)
{
    TAbsTransaction &tr = *TBaseDadosPadrao::BD()->Transaction();
    TAbsTransactionGuard nivel(tr);
    auto q = shellsql::Abrir(tr, QStringLiteral("SELECT FIRST 1 %1 FROM SYS_USUARIO WHERE %2 = :VALOR").arg(kColunas, pColuna),
                             {{QStringLiteral("VALOR"), pValor}});
    std::optional<TLinhaUsuario> r;
    if (!q->Eof()) {
        auto v = [&](const char *c) { return shellsql::Valor(*q, QString::fromLatin1(c)); };
        r = TLinhaUsuario{v("NEW_TIPO_SENHA"), v("NEW_CODIGO_VALIDACAO"), v("NEW_SALT"), v("SENHA"),
                          v("CODIGO_VALIDACAO"), v("ID"), v("NOME"), v("NEW_SENHA"),
                          std::max(0, v("BLOQUEIO_SEGUNDOS").toInt())};
    }
    q->Close();
    nivel.Commit();
    return r;
}

QString codigoSalt()
{
    return GetTextoInternoUsuario();
}

[[noreturn]] void recusarBloqueado(int pSegundos)
{
    throw TExceptionValidacao(QStringLiteral("Muitas tentativas de login sem sucesso. Tente novamente em %1 segundo(s).")
                                  .arg(pSegundos));
}

int segundosDeBloqueio(int pFalhas)
{
    if (pFalhas < TOtr_Usuario::TentativasAntesDoBloqueio)
        return 0;
    const int dobras = std::min(pFalhas - TOtr_Usuario::TentativasAntesDoBloqueio, 10);
    return std::min(TOtr_Usuario::BloqueioInicialSegundos << dobras, TOtr_Usuario::BloqueioMaximoSegundos);
}

// Failed access codes of this process.
struct TTentativasCodigo {
    std::mutex Trava;
    int Falhas = 0;
    QElapsedTimer DesdeUltimaFalha;
};

TTentativasCodigo &tentativasCodigo()
{
    static TTentativasCodigo t;
    return t;
}

// Runs pTrabalho in a transaction of its own on the default connection,
// committed at once.
template <class F>
void emTransacaoPropria(F pTrabalho)
{
    std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    pTrabalho(*tr);
    nivel.Commit();
}

} // namespace

bool TOtr_Usuario::ValidaUsuario(QString &pUsuario, QString &pSenha, int &pIDUsuario, TLoginTipo pLoginTipo)
{
    QString codigo;
    return ValidaUsuario(pUsuario, pSenha, codigo, pIDUsuario, pLoginTipo);
}

bool TOtr_Usuario::ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, int &pIDUsuario,
                                 TLoginTipo)
{
    const bool testaNome = !branco(pUsuario) && !branco(pSenha);
    const bool testaCodigo = !branco(pUsuarioCodigo);
    std::optional<TLinhaUsuario> R = branco(pUsuario) ? std::nullopt : lerUsuario(QStringLiteral("NOME"), pUsuario);
    if (testaNome && R && R->BloqueioSegundos > 0)
        recusarBloqueado(R->BloqueioSegundos);
    if (testaCodigo) {
        TTentativasCodigo &t = tentativasCodigo();
        std::lock_guard trava(t.Trava);
        const int bloqueio = segundosDeBloqueio(t.Falhas);
        const qint64 passados = t.DesdeUltimaFalha.isValid() ? t.DesdeUltimaFalha.elapsed() / 1000 : bloqueio;
        if (bloqueio > passados)
            recusarBloqueado(int(bloqueio - passados));
    }

    QVariant T = R ? R->NEW_TIPO_SENHA : QVariant();
    std::optional<TLinhaUsuario> C;
    bool porCodigoLegado = false;
    if (testaCodigo) {
        const QString h = TPF_Criptografia::CriptografarSenha(pUsuarioCodigo, codigoSalt());
        C = lerUsuario(QStringLiteral("NEW_CODIGO_VALIDACAO"), h);
        if (!C || C->NEW_TIPO_SENHA.isNull()) {
            C = lerUsuario(QStringLiteral("CODIGO_VALIDACAO"), pUsuarioCodigo);
            T = C ? C->NEW_TIPO_SENHA : QVariant();
            porCodigoLegado = true;
        } else {
            T = 1;
        }
    }

    const bool legado = T.isNull() || T.toInt() == 0;
    QVariant TLinhaUsuario::*colunaSenha = &TLinhaUsuario::NEW_SENHA;
    QVariant TLinhaUsuario::*colunaCodigo = &TLinhaUsuario::NEW_CODIGO_VALIDACAO;
    if (legado) {
        pSenha = TPF_Criptografia::Criptografar(pSenha);
        colunaSenha = &TLinhaUsuario::SENHA;
        colunaCodigo = &TLinhaUsuario::CODIGO_VALIDACAO;
    } else {
        const QString salt = !branco(pUsuario) && R ? R->NEW_SALT.toString() : QString();
        if (!branco(pSenha))
            pSenha = TPF_Criptografia::CriptografarSenha(pSenha, salt);
        if (!branco(pUsuarioCodigo))
            pUsuarioCodigo = TPF_Criptografia::CriptografarSenha(pUsuarioCodigo, codigoSalt());
        if (porCodigoLegado)
            C.reset();
    }

    bool resultado = false;
    if (testaNome) {
        const bool passou = R && !((*R).*colunaSenha).isNull() && ((*R).*colunaSenha).toString() == pSenha;
        if (passou) {
            pIDUsuario = R->ID.toInt();
            try {
                if (legado)
                    MigraSenha(pIDUsuario, R->SENHA, R->CODIGO_VALIDACAO);
                if (!((*R).*colunaCodigo).isNull()) {
                    pUsuarioCodigo = ((*R).*colunaCodigo).toString();
                    C = R;
                }
            } catch (...) {
                nx::logSwallowed("TOtr_Usuario::ValidaUsuario");
            }
            LimparFalhas(pIDUsuario);
        } else {
            pIDUsuario = 0;
            if (R)
                RegistrarFalha(R->ID.toInt());
        }
        resultado = passou;
    }

    if (!branco(pUsuarioCodigo)) {
        const bool passou = C && !C->ID.isNull();
        if (passou) {
            pIDUsuario = C->ID.toInt();
            if (!C->NOME.isNull())
                pUsuario = C->NOME.toString();
            if (legado) {
                MigraSenha(pIDUsuario, C->SENHA, C->CODIGO_VALIDACAO);
                if (!C->SENHA.isNull())
                    pSenha = TPF_Criptografia::DesCriptografar(C->SENHA.toString());
            }
            if (testaCodigo)
                LimparTentativasCodigo();
        } else {
            pIDUsuario = 0;
            TTentativasCodigo &t = tentativasCodigo();
            std::lock_guard trava(t.Trava);
            ++t.Falhas;
            t.DesdeUltimaFalha.start();
        }
        resultado = passou;
    }
    return resultado;
}

void TOtr_Usuario::MigraSenha(int pIDUsuario, const QVariant &pSenha, const QVariant &pCodigoValidacao)
{
    try {
        if (pSenha.isNull())
            throw TExceptionErroInterno(QStringLiteral("Senha antiga nula."));
        const QString salt = TPF_Criptografia::GerarSalt();
        const QString senha = TPF_Criptografia::CriptografarSenha(TPF_Criptografia::DesCriptografar(pSenha.toString()), salt);
        const QVariant codigo = pCodigoValidacao.isNull()
                                    ? QVariant()
                                    : QVariant(TPF_Criptografia::CriptografarSenha(pCodigoValidacao.toString(), codigoSalt()));
        emTransacaoPropria([&](TAbsTransaction &tr) {
            shellsql::Executar(tr,
                               QStringLiteral("UPDATE SYS_USUARIO\rSET NEW_SENHA = :NEW_SENHA,\rNEW_SALT  = :NEW_SALT,\r"
                                              "NEW_CODIGO_VALIDACAO = :NEW_CODIGO_VALIDACAO,\r"
                                              "NEW_TIPO_SENHA = :NEW_TIPO_SENHA\rWhere ID = :ID_USUARIO"),
                               {{QStringLiteral("NEW_SENHA"), senha},
                                {QStringLiteral("NEW_SALT"), salt},
                                {QStringLiteral("NEW_CODIGO_VALIDACAO"), codigo},
                                {QStringLiteral("NEW_TIPO_SENHA"), 1},
                                {QStringLiteral("ID_USUARIO"), pIDUsuario}});
        });
    } catch (...) {
        nx::logSwallowed("TOtr_Usuario::MigraSenha");
    }
}

void TOtr_Usuario::RegistrarFalha(int pIDUsuario)
{
    try {
        emTransacaoPropria([&](TAbsTransaction &tr) {
            auto q = shellsql::Abrir(tr, QStringLiteral("SELECT COALESCE(LOGIN_FALHAS, 0) + 1 FALHAS FROM SYS_USUARIO "
                                                        "WHERE ID = :ID"),
                                     {{QStringLiteral("ID"), pIDUsuario}});
            const int falhas = q->Eof() ? 1 : q->FieldByName(QStringLiteral("FALHAS")).AsInteger();
            q->Close();
            const int bloqueio = segundosDeBloqueio(falhas);
            shellsql::Executar(tr,
                               QStringLiteral("UPDATE SYS_USUARIO SET LOGIN_FALHAS = :FALHAS, LOGIN_BLOQUEIO_ATE = "
                                              "IIF(:BLOQUEIO > 0, DATEADD(:BLOQUEIO2 SECOND TO CURRENT_TIMESTAMP), "
                                              "NULL) WHERE ID = :ID"),
                               {{QStringLiteral("FALHAS"), falhas},
                                {QStringLiteral("BLOQUEIO"), bloqueio},
                                {QStringLiteral("BLOQUEIO2"), bloqueio},
                                {QStringLiteral("ID"), pIDUsuario}});
        });
    } catch (...) {
        // counting must never keep a user from the login
        nx::logSwallowed("TOtr_Usuario::RegistrarFalha");
    }
}

void TOtr_Usuario::LimparFalhas(int pIDUsuario)
{
    try {
        emTransacaoPropria([&](TAbsTransaction &tr) {
            shellsql::Executar(tr,
                               QStringLiteral("UPDATE SYS_USUARIO SET LOGIN_FALHAS = 0, LOGIN_BLOQUEIO_ATE = NULL "
                                              "WHERE ID = :ID AND (LOGIN_FALHAS <> 0 OR LOGIN_BLOQUEIO_ATE IS NOT NULL)"),
                               {{QStringLiteral("ID"), pIDUsuario}});
        });
    } catch (...) {
        nx::logSwallowed("TOtr_Usuario::LimparFalhas");
    }
}

void TOtr_Usuario::LimparTentativasCodigo()
{
    TTentativasCodigo &t = tentativasCodigo();
    std::lock_guard trava(t.Trava);
    t.Falhas = 0;
    t.DesdeUltimaFalha.invalidate();
}

int TOtr_Usuario::StatusUsuario(int pIDUsuario, TLoginTipo)
{
    return TBaseDadosPadrao::BD()
        ->GetLookup(pIDUsuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("STATUS"), {},
                    nullptr, false)
        .toInt();
}

TUsuarioTipo TOtr_Usuario::TipoUsuario(int pIDUsuario, TLoginTipo)
{
    return TUsuarioTipo(TBaseDadosPadrao::BD()
                            ->GetLookup(pIDUsuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                        QStringLiteral("TIPO"), {}, nullptr, false)
                            .toInt());
}

bool TOtr_Usuario::AcessoUsuario(const QString &pFK_Modulo)
{
    if (DadosGerais && DadosGerais->UsuarioAtual().Tipo == UsTp_Administrador)
        return true;
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    const QVariant modulo = db->GetLookup(pFK_Modulo, QStringLiteral("CODIGO"), QStringLiteral("SYS_MODULO"),
                                          QStringLiteral("ID"), {}, nullptr, false);
    const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
    const QVariant linha =
        modulo.isNull() ? QVariant()
                        : db->GetLookup(modulo, QStringLiteral("FK_MODULO"), QStringLiteral("SYS_USUARIO_MODULO"),
                                        QStringLiteral("ID"),
                                        TLookupCondicao(QStringLiteral("FK_USUARIO = :FK_USUARIO"),
                                                        {{QStringLiteral("FK_USUARIO"), usuario}}),
                                        nullptr, false);
    if (linha.isNull()) {
        TShellServicos::MostrarAviso(QStringLiteral("Acesso Negado!\rUsuário sem permissão para acessar o Formulário!"));
        return false;
    }
    return true;
}
