#include "shell/PF_ControleUsuario.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Exception.h"
#include "shell/Otr_Usuario.h"
#include "shell/ShellServicos.h"
#include "shell/ShellSql.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString kMsgModuloNaoEncontradoBase =
    QStringLiteral("Modulo não encontrado na Base de Dados, contate a NOLVEX SISTEMAS");
const QString kMsgModuloNaoEncontradoLista =
    QStringLiteral("Modulo não encontrado na Lista, contate a NOLVEX SISTEMAS");
constexpr int kIconeErro = 16;

int usuarioAtual()
{
    return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
}

TSysPermicao valorDoTipo(const TRecPermissoes &pPermissoes, TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPrmssTp_Novo:
        return pPermissoes.Novo;
    case TPrmssTp_Editar:
        return pPermissoes.Editar;
    case TPrmssTp_Excluir:
        return pPermissoes.Excluir;
    case TPrmssTp_Acesso:
        break;
    }
    return pPermissoes.Acesso;
}

QString colunaDoTipo(TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPrmssTp_Novo:
        return QStringLiteral("PERMISSAO_NOVO");
    case TPrmssTp_Editar:
        return QStringLiteral("PERMISSAO_EDITAR");
    case TPrmssTp_Excluir:
        return QStringLiteral("PERMISSAO_EXCLUIR");
    case TPrmssTp_Acesso:
        break;
    }
    return QStringLiteral("PERMISSAO");
}

// The loaded permissions of a user and a module; raises when the module is
// not among them.
const TRecPermissoes *permissoesCarregadas(int pIDUsuario, const TSysModulo &pModulo, bool &pAdministrador)
{
    TSysCfgUsuarios *usuario = GSysCfg()->Usuario(pIDUsuario);
    pAdministrador = usuario->UsuarioTipo == UsTp_Administrador;
    if (pAdministrador)
        return nullptr;
    const auto it = usuario->PermissaoLista.find(pModulo.MODULO.toUpper());
    if (it == usuario->PermissaoLista.end())
        throw TExceptionValidacao(kMsgModuloNaoEncontradoBase);
    return &it->second;
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *nx = dynamic_cast<const nx::Exception *>(&e))
        return nx->message();
    return QString::fromUtf8(e.what());
}

// Background synchronisations still running.
struct TSincronizacoes {
    std::mutex Trava;
    std::condition_variable Fim;
    int Ativas = 0;
};

TSincronizacoes &sincronizacoes()
{
    static TSincronizacoes s;
    return s;
}

QString textoAparado(const QVariant &pValor)
{
    return pValor.isNull() ? QString() : pValor.toString().trimmed();
}

bool mesmoInteiro(const QVariant &pValor, int pEsperado)
{
    return !pValor.isNull() && pValor.toInt() == pEsperado;
}

QVariant referenteGravado(const TSysModulo &pModulo)
{
    return pModulo.REFERENTE.trimmed().isEmpty() ? QVariant() : QVariant(pModulo.REFERENTE);
}

// Typed and required credentials match regardless of letter case and of
// spaces around them; the comparison takes the same time whatever differs.
bool iguaisSemDiferencaDeTempo(const QString &a, const QString &b)
{
    const auto normal = [](const QString &t) { return t.trimmed().toUpper().toUtf8(); };
    const QByteArray ha = QCryptographicHash::hash(normal(a), QCryptographicHash::Sha256);
    const QByteArray hb = QCryptographicHash::hash(normal(b), QCryptographicHash::Sha256);
    int diferenca = 0;
    for (int i = 0; i < ha.size(); ++i)
        diferenca |= ha[i] ^ hb[i];
    return diferenca == 0;
}

} // namespace

// ---------------------------------------------------------------- last test

TPermissaoUltima::TPermissaoUltima(QObject *AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("FUltimaPermicao"));
}

TPermissaoUltima *TPermissaoUltima::getInstance()
{
    QObject *dono = TBaseDadosPadrao::Padrao();
    if (auto *existente = dono->findChild<TPermissaoUltima *>(QStringLiteral("FUltimaPermicao"),
                                                               Qt::FindDirectChildrenOnly))
        return existente;
    return new TPermissaoUltima(dono); // owned by the default connection
}

// ---------------------------------------------------------------- aliases

TPermissaoEspecial::TPermissaoEspecial(QObject *AOwner, const QString &pClassName, const QString &pModulo)
    : QObject(AOwner), FPermissao(pModulo)
{
    setObjectName(QStringLiteral("PerEspecial_") + pClassName);
}

void TPermissaoEspecial::SetInstance(const QString &pClassName, const QString &pModulo)
{
    QObject *app = QCoreApplication::instance();
    if (!app)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Aplicação não iniciada."));
    if (app->findChild<TPermissaoEspecial *>(QStringLiteral("PerEspecial_") + pClassName,
                                             Qt::FindDirectChildrenOnly))
        return;
    new TPermissaoEspecial(app, pClassName, pModulo); // owned by the application object
}

QString TPermissaoEspecial::GetPermissaoEspecial(const QString &pClassName)
{
    if (QObject *app = QCoreApplication::instance())
        if (auto *p = app->findChild<TPermissaoEspecial *>(QStringLiteral("PerEspecial_") + pClassName,
                                                           Qt::FindDirectChildrenOnly))
            return p->FPermissao;
    return pClassName;
}

// ---------------------------------------------------------------- tests

bool TPF_ControleUsuario::Permissao(const TSysModulo &pModulo)
{
    return Permissao(usuarioAtual(), pModulo, true, false, TPrmssTp_Acesso);
}

bool TPF_ControleUsuario::Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return Permissao(usuarioAtual(), pModulo, true, false, pTipo);
}

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const TSysModulo &pModulo)
{
    return Permissao(pIDUsuario, pModulo, true, false, TPrmssTp_Acesso);
}

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin,
                                    bool pSuperAdmin, TPermissaoTipo pTipo)
{
    TPermissaoUltima *ultima = TPermissaoUltima::getInstance();
    ultima->FModulo = pModulo;
    ultima->FUser = pIDUsuario;
    ultima->FUserAdmin = 0;
    try {
        bool administrador = false;
        const TRecPermissoes *permissoes = permissoesCarregadas(pIDUsuario, pModulo, administrador);
        if (administrador)
            return true;
        const TSysPermicao valor = valorDoTipo(*permissoes, pTipo);
        ultima->FResult = valor;
        switch (valor) {
        case SysPerc_Sim:
        case SysPerc_NaoSeAplica:
            return true;
        case SysPerc_Login: {
            if (pSuperAdmin)
                return true;
            if (!pPermicaoAdmin)
                return false;
            int autorizador = 0;
            if (!AutorizaPorLogin(pModulo, pTipo, autorizador))
                return false;
            ultima->FUserAdmin = autorizador;
            return true;
        }
        case SysPerc_Nao:
            break;
        }
        return false;
    } catch (const std::exception &e) {
        ultima->FResult = SysPerc_Nao;
        TShellServicos::MostrarAviso(mensagemDe(e));
        return false;
    }
}

bool TPF_ControleUsuario::Permissao(const QString &pNomeModulo, const TListaModulos &pModulos)
{
    return Permissao(usuarioAtual(), pNomeModulo, pModulos);
}

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const QString &pNomeModulo, const TListaModulos &pModulos)
{
    TSysModulo modulo;
    try {
        modulo = ProcuraModulo(pNomeModulo, pModulos);
    } catch (const std::exception &e) {
        TShellServicos::MostrarMessageBox(mensagemDe(e), kIconeErro);
        return false;
    }
    return Permissao(pIDUsuario, modulo, true, false, TPrmssTp_Acesso);
}

TSysPermicao TPF_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo)
{
    return PermissaoTipo(usuarioAtual(), pModulo, TPrmssTp_Acesso);
}

TSysPermicao TPF_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return PermissaoTipo(usuarioAtual(), pModulo, pTipo);
}

TSysPermicao TPF_ControleUsuario::PermissaoTipo(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    try {
        bool administrador = false;
        const TRecPermissoes *permissoes = permissoesCarregadas(pIDUsuario, pModulo, administrador);
        return administrador ? SysPerc_Sim : valorDoTipo(*permissoes, pTipo);
    } catch (const std::exception &e) {
        TShellServicos::MostrarMessageBox(mensagemDe(e), kIconeErro);
        return SysPerc_Nao;
    }
}

void TPF_ControleUsuario::HabilitaButtonEditPermissao(bool &pEditEnabled, bool &pEditReadOnly,
                                                      bool pDataSetEmEdicao, const TSysModulo &pPermissao,
                                                      bool pEnabled)
{
    if (!pDataSetEmEdicao)
        return;
    switch (PermissaoTipo(pPermissao)) {
    case SysPerc_Sim:
        pEditEnabled = pEnabled;
        pEditReadOnly = false;
        break;
    case SysPerc_Nao:
        pEditEnabled = false;
        pEditReadOnly = false;
        break;
    case SysPerc_Login:
        pEditEnabled = pEnabled;
        pEditReadOnly = true;
        break;
    case SysPerc_NaoSeAplica:
        break;
    }
}

// ---------------------------------------------------------------- lookups

bool TPF_ControleUsuario::ModuloExiste(const QString &pNomeModulo, const TListaModulos &pModulos)
{
    const QString chave = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo).toUpper();
    for (const TSysModulo &m : pModulos)
        if (m.MODULO.toUpper() == chave)
            return true;
    return false;
}

TSysModulo TPF_ControleUsuario::ProcuraModulo(const QString &pNomeModulo, const TListaModulos &pModulos)
{
    if (pModulos.isEmpty())
        return {};
    const QString chave = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo).toUpper();
    for (const TSysModulo &m : pModulos)
        if (m.MODULO.toUpper() == chave)
            return m;
    throw TExceptionRecursoNaoDisponivel(kMsgModuloNaoEncontradoLista);
}

TSysModulo TPF_ControleUsuario::ProcuraModulo(const QString &pNomeModulo)
{
    TSysModulo modulo;
    const QString chave = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo);
    TAbsTransaction &tr = *TBaseDadosPadrao::BD()->Transaction();
    TAbsTransactionGuard nivel(tr);
    auto q = shellsql::Abrir(tr,
                             QStringLiteral("SELECT TRIM(MODULO)MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, "
                                            "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS FROM SYS_MODULO WHERE "
                                            "TRIM(MODULO) = :MODULO"),
                             {{QStringLiteral("MODULO"), chave}});
    if (!q->Eof()) {
        modulo.DESCRICAO = q->FieldByName(QStringLiteral("DESCRICAO")).AsString().left(80);
        modulo.MODULO = q->FieldByName(QStringLiteral("MODULO")).AsString().left(50);
        modulo.TIPO = TTipoModulo(q->FieldByName(QStringLiteral("TIPO")).AsInteger());
        modulo.GRUPO = TTipoModuloGrupo(q->FieldByName(QStringLiteral("GRUPO")).AsInteger());
        modulo.SUBGRUPO = TTipoModuloSubGrupo(q->FieldByName(QStringLiteral("SUBGRUPO")).AsInteger());
        modulo.PERMISSAO = TTipoModuloPermissao(q->FieldByName(QStringLiteral("PERMISSAO_MODULO")).AsInteger());
        modulo.REFERENTE = q->FieldByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).AsString();
    }
    q->Close();
    nivel.Commit();
    return modulo;
}

// ---------------------------------------------------------------- registry synchronisation

bool TPF_ControleUsuario::SincronizaModulos(TAbsDataBase &pDataBase, const TListaModulos &pModulos)
{
    std::unique_ptr<TAbsTransaction> tr(pDataBase.GetNewAbsTransaction());
    QString chaveAtual;
    TAbsTransactionGuard nivel(*tr);
    try {
        struct TLinha {
            int Id;
            QString Descricao;
            QVariant Tipo, Grupo, SubGrupo, Permissao;
            QString Sistema;
            QString Referente;
        };
        QHash<QString, TLinha> linhas;
        {
            auto q = shellsql::Abrir(*tr, QStringLiteral("SELECT ID, UPPER(TRIM(MODULO))MODULO, (DESCRICAO)DESCRICAO, "
                                                         "TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
                                                         "PERMISSOES_REFERENCIADAS FROM SYS_MODULO"));
            for (; !q->Eof(); q->Next()) {
                const QString modulo = q->FieldByName(QStringLiteral("MODULO")).AsString();
                if (linhas.contains(modulo))
                    continue;
                linhas.insert(modulo, TLinha{q->FieldByName(QStringLiteral("ID")).AsInteger(),
                                             textoAparado(shellsql::Valor(*q, QStringLiteral("DESCRICAO"))),
                                             shellsql::Valor(*q, QStringLiteral("TIPO")),
                                             shellsql::Valor(*q, QStringLiteral("GRUPO")),
                                             shellsql::Valor(*q, QStringLiteral("SUBGRUPO")),
                                             shellsql::Valor(*q, QStringLiteral("PERMISSAO_MODULO")),
                                             q->FieldByName(QStringLiteral("SISTEMA")).AsString(),
                                             textoAparado(shellsql::Valor(*q, QStringLiteral("PERMISSOES_REFERENCIADAS")))});
            }
            q->Close();
        }
        for (const TSysModulo &m : pModulos) {
            chaveAtual = m.MODULO;
            const QString marcador = QStringLiteral("[%1]").arg(int(m.SISTEMA));
            const QString descricao = m.DESCRICAO.trimmed().toUpper();
            const auto it = linhas.constFind(m.MODULO.trimmed().toUpper());
            if (it != linhas.cend()) {
                const TLinha &l = it.value();
                const bool igual = l.Descricao.toUpper() == descricao && mesmoInteiro(l.Tipo, m.TIPO)
                                   && mesmoInteiro(l.Grupo, m.GRUPO) && mesmoInteiro(l.SubGrupo, m.SUBGRUPO)
                                   && l.Sistema.contains(marcador) && mesmoInteiro(l.Permissao, m.PERMISSAO)
                                   && l.Referente.toUpper() == m.REFERENTE.trimmed().toUpper();
                if (igual)
                    continue;
                shellsql::Executar(
                    *tr,
                    QStringLiteral("UPDATE SYS_MODULO SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, GRUPO = :GRUPO, "
                                   "SUBGRUPO = :SUBGRUPO, SISTEMA = :SISTEMA, PERMISSAO_MODULO = :PERMISSAO_MODULO, "
                                   "PERMISSOES_REFERENCIADAS = :PERMISSOES_REFERENCIADAS WHERE ID = :ID"),
                    {{QStringLiteral("ID"), l.Id},
                     {QStringLiteral("DESCRICAO"), descricao},
                     {QStringLiteral("TIPO"), int(m.TIPO)},
                     {QStringLiteral("GRUPO"), int(m.GRUPO)},
                     {QStringLiteral("SUBGRUPO"), int(m.SUBGRUPO)},
                     {QStringLiteral("SISTEMA"), l.Sistema.contains(marcador) ? l.Sistema : l.Sistema + marcador},
                     {QStringLiteral("PERMISSAO_MODULO"), int(m.PERMISSAO)},
                     {QStringLiteral("PERMISSOES_REFERENCIADAS"), referenteGravado(m)}});
            } else {
                const int id = pDataBase.GetAutoIncrement(QStringLiteral("GEN_SYS_MODULO"), tr.get());
                shellsql::Executar(
                    *tr,
                    QStringLiteral("INSERT INTO SYS_MODULO (ID, DESCRICAO, MODULO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                                   "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) VALUES (:ID, :DESCRICAO, :MODULO, "
                                   ":TIPO, :GRUPO, :SUBGRUPO, :SISTEMA, :PERMISSAO_MODULO, :PERMISSOES_REFERENCIADAS)"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("DESCRICAO"), m.DESCRICAO.toUpper()},
                     {QStringLiteral("MODULO"), m.MODULO.trimmed()},
                     {QStringLiteral("TIPO"), int(m.TIPO)},
                     {QStringLiteral("GRUPO"), int(m.GRUPO)},
                     {QStringLiteral("SUBGRUPO"), int(m.SUBGRUPO)},
                     {QStringLiteral("SISTEMA"), marcador},
                     {QStringLiteral("PERMISSAO_MODULO"), int(m.PERMISSAO)},
                     {QStringLiteral("PERMISSOES_REFERENCIADAS"), referenteGravado(m)}});
            }
        }
        nivel.Commit();
        return true;
    } catch (nx::Exception &e) {
        e.setMessage(e.message() + QStringLiteral("\rModulo: ") + chaveAtual);
        if (e.message().contains(QStringLiteral("Recurso bloqueado!")))
            return false;
        throw;
    }
}

TListaModulos TPF_ControleUsuario::ModulosRelatorios(TAbsDataBase &pDataBase)
{
    TListaModulos lista;
    std::unique_ptr<TAbsTransaction> tr(pDataBase.GetNewAbsTransaction());
    tr->AddReadOnly();
    TAbsTransactionGuard nivel(*tr);
    auto existe = shellsql::Abrir(*tr, QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM RDB$RELATIONS WHERE "
                                                      "TRIM(RDB$RELATION_NAME) = 'SYS_RELATORIO'"));
    const bool temTabela = existe->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
    existe->Close();
    if (temTabela) {
        auto q = shellsql::Abrir(*tr, QStringLiteral("SELECT ID, NAVEGACAO_MENU, TRIM(PERMICAO_MODULO) PERMICAO_MODULO, "
                                                     "PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                                                     "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA FROM SYS_RELATORIO"));
        for (; !q->Eof(); q->Next()) {
            TSysModulo m;
            m.MODULO = q->FieldByName(QStringLiteral("PERMICAO_MODULO")).AsString().left(50);
            m.DESCRICAO = q->FieldByName(QStringLiteral("PERMICAO_DESCRICAO")).AsString().left(80);
            m.TIPO = TTipoModulo(q->FieldByName(QStringLiteral("PERMICAO_TIPO")).AsInteger());
            m.GRUPO = TTipoModuloGrupo(q->FieldByName(QStringLiteral("PERMICAO_GRUPO")).AsInteger());
            m.SUBGRUPO = TTipoModuloSubGrupo(q->FieldByName(QStringLiteral("PERMICAO_SUBGRUPO")).AsInteger());
            m.SISTEMA = TTipoModuloSistemaTipo(q->FieldByName(QStringLiteral("PERMICAO_SISTEMA")).AsInteger());
            m.PERMISSAO = PrmssMdl_Acesso;
            lista.append(m);
        }
        q->Close();
    }
    nivel.Commit();
    return lista;
}

bool TPF_ControleUsuario::VerificaModulos(const TListaModulos &pModulos, bool pInAnonymousThread)
{
    if (pInAnonymousThread)
        return VerificaModulosSegundoPlano(pModulos);
    TAbsDataBase &db = *TBaseDadosPadrao::BD();
    const bool resultado = SincronizaModulos(db, pModulos);
    const TListaModulos relatorios = ModulosRelatorios(db);
    if (!relatorios.isEmpty())
        SincronizaModulos(db, relatorios);
    return resultado;
}

bool TPF_ControleUsuario::VerificaModulosSegundoPlano(const TListaModulos &pModulos)
{
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    TSincronizacoes &s = sincronizacoes();
    {
        std::lock_guard trava(s.Trava);
        ++s.Ativas;
    }
    auto trabalho = [conexao, modulos = pModulos]() {
        try {
            TAbsDataBase db(nullptr);
            try {
                if (db.Conectar(conexao)) {
                    SincronizaModulos(db, modulos);
                    const TListaModulos relatorios = ModulosRelatorios(db);
                    if (!relatorios.isEmpty())
                        SincronizaModulos(db, relatorios);
                }
            } catch (const std::exception &e) {
                TAbsDataBase::ErroNaoPropagado(e);
            }
            db.Desconectar(true);
        } catch (...) {
            nx::logSwallowed("TPF_ControleUsuario::VerificaModulosSegundoPlano");
        }
        TSincronizacoes &fim = sincronizacoes();
        std::lock_guard trava(fim.Trava);
        --fim.Ativas;
        fim.Fim.notify_all();
    };
    try {
        std::thread(std::move(trabalho)).detach();
        return true;
    } catch (...) {
        std::lock_guard trava(s.Trava);
        --s.Ativas;
        s.Fim.notify_all();
        return false;
    }
}

bool TPF_ControleUsuario::AguardarSincronizacao(int pLimiteMs)
{
    TSincronizacoes &s = sincronizacoes();
    std::unique_lock trava(s.Trava);
    const auto terminadas = [&] { return s.Ativas == 0; };
    // A synchronisation that reports an error waits for the main thread to
    // take the report, so the main thread keeps taking them while it waits.
    const bool principal = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    const auto prazo = pLimiteMs < 0 ? std::chrono::steady_clock::time_point::max()
                                     : std::chrono::steady_clock::now() + std::chrono::milliseconds(pLimiteMs);
    while (!terminadas()) {
        if (std::chrono::steady_clock::now() >= prazo)
            return false;
        if (!principal) {
            if (pLimiteMs < 0)
                s.Fim.wait(trava, terminadas);
            else
                s.Fim.wait_until(trava, prazo, terminadas);
            continue;
        }
        s.Fim.wait_for(trava, std::chrono::milliseconds(50), terminadas);
        trava.unlock();
        QCoreApplication::sendPostedEvents();
        trava.lock();
    }
    return true;
}

// ---------------------------------------------------------------- authorisation

bool TPF_ControleUsuario::AutorizaPorLogin(const TSysModulo &pModulo, TPermissaoTipo pTipo, int &pUsuarioAdmin)
{
    pUsuarioAdmin = 0;
    const auto &login = TShellServicos::Instancia().LoginSecundario;
    const int usuario = login ? login(pModulo, QStringLiteral("Login: ADMINISTRADOR")) : 0;
    if (usuario == 0)
        return false;
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    const QVariant tipo = db->GetLookup(usuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                        QStringLiteral("TIPO"), {}, nullptr, false);
    const bool inativo = TOtr_Usuario::StatusUsuario(usuario, LgnTabela) == 1;
    if (!tipo.isNull() && tipo.toInt() == UsTp_Administrador) {
        if (inativo)
            throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
        pUsuarioAdmin = usuario;
        return true;
    }

    TAbsTransaction &tr = *db->Transaction();
    TAbsTransactionGuard nivel(tr);
    auto modulo = shellsql::Abrir(tr, QStringLiteral("SELECT FIRST 1 ID FROM SYS_MODULO WHERE UPPER(MODULO) = :MODULO"),
                                  {{QStringLiteral("MODULO"), pModulo.MODULO.toUpper()}});
    const QVariant idModulo = modulo->Eof() ? QVariant() : shellsql::Valor(*modulo, QStringLiteral("ID"));
    modulo->Close();
    if (idModulo.isNull())
        throw TExceptionValidacao(QStringLiteral("Modulo não encontrado, contate a NOLVEX SISTEMAS"));
    if (inativo)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    auto valor = shellsql::Abrir(tr,
                                 QStringLiteral("SELECT FIRST 1 %1 VALOR FROM SYS_USUARIO_MODULO WHERE FK_USUARIO = "
                                                ":FK_USUARIO AND FK_MODULO = :FK_MODULO")
                                     .arg(colunaDoTipo(pTipo)),
                                 {{QStringLiteral("FK_USUARIO"), usuario}, {QStringLiteral("FK_MODULO"), idModulo}});
    const QVariant permissao = valor->Eof() ? QVariant() : shellsql::Valor(*valor, QStringLiteral("VALOR"));
    valor->Close();
    nivel.Commit();
    if (permissao.isNull() || permissao.toInt() != SysPerc_Sim)
        return false;
    pUsuarioAdmin = usuario;
    return true;
}

bool TPF_ControleUsuario::LoginCredenciaisRequeridas(const QString &pCaption, const char *pChaveUsuario,
                                                     const char *pChaveSenha)
{
    QString usuarioRequerido;
    QString senhaRequerida;
    try {
        usuarioRequerido = TConfiguracaoInstalacao::Ler(QString::fromLatin1(pChaveUsuario));
        senhaRequerida = TConfiguracaoInstalacao::Ler(QString::fromLatin1(pChaveSenha));
    } catch (const TExceptionErroInterno &) {
        return false; // not configured: nobody holds the role
    }
    if (usuarioRequerido.trimmed().isEmpty() || senhaRequerida.trimmed().isEmpty())
        return false;
    const auto &login = TShellServicos::Instancia().LoginCredenciais;
    QString usuario;
    QString senha;
    if (!login || !login(pCaption, usuario, senha))
        return false;
    const bool usuarioOk = iguaisSemDiferencaDeTempo(usuario, usuarioRequerido);
    const bool senhaOk = iguaisSemDiferencaDeTempo(senha, senhaRequerida);
    return usuarioOk && senhaOk;
}

bool TPF_ControleUsuario::PermissaoAdministrador()
{
    return LoginCredenciaisRequeridas(QStringLiteral("Login: Super Administrador"), ChaveSuperAdminUsuario,
                                      ChaveSuperAdminSenha);
}

bool TPF_ControleUsuario::PermissaoAdministradorConflito()
{
    return LoginCredenciaisRequeridas(QStringLiteral("Login: Administrador de Conflitos"),
                                      ChaveAdminConflitoUsuario, ChaveAdminConflitoSenha);
}
