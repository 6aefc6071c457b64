#include "shell/Login.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "config/Cfg_CoresSistema.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosCEP.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Attachment.h"
#include "platform/rtl/Exception.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/SchemaUpdater.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/Otr_Usuario.h"
#include "shell/ShellSql.h"
#include "shell/SysController.h"
#include "ui/ImagemTema.h"
#include "ui/PF_Interface.h"
#include "util/PF_Sistema.h"
#include "util/PF_Validacao.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>

#include <memory>

namespace {

int GIndiceImagem = 0;

int inteiro(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

const TCfcDatabase &entrada(int pBaseIndex)
{
    if (pBaseIndex < 0 || pBaseIndex >= ListaBaseDados.size())
        throw TExceptionValidacao(QStringLiteral("Base de dados não configurada."));
    return ListaBaseDados.at(pBaseIndex);
}

} // namespace

T_Login::TDialogoLogin &T_Login::Dialogo()
{
    static TDialogoLogin dialogo;
    return dialogo;
}

std::function<bool()> &T_Login::LayoutPDVNewTouch()
{
    static std::function<bool()> f;
    return f;
}

std::function<bool()> &T_Login::SuportaDashboard2()
{
    static std::function<bool()> f;
    return f;
}

std::function<void(QObject *, const nx::Exception &)> &T_Login::AoErroConfiguracao()
{
    static std::function<void(QObject *, const nx::Exception &)> f;
    return f;
}

QString &T_Login::DataBaseIniAlias()
{
    static QString alias;
    return alias;
}

TCoresSistema &T_Login::TemaSessao()
{
    return CoresSistemaAtual;
}

void T_Login::INICIALIZAR()
{
    GIndiceImagem = int(QRandomGenerator::global()->bounded(4));
}

int T_Login::IndiceImagem()
{
    return GIndiceImagem;
}

// ---------------------------------------------------------------- start-up step

bool T_Login::ExecutaLogin(TLoginTipo pTipo, TLoginTipoPass pTipoPass)
{
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginBefore);
    const bool confirmado = Dialogo() && Dialogo()(pTipo, pTipoPass);
    if (!confirmado)
        return false;
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    db->SetUserContexto();
    const QVariant tabelas = db->GetLookup(QStringLiteral("NOTA_FISCAL_HOMOLOGACAO"), QStringLiteral("RDB$RELATION_NAME"),
                                           QStringLiteral("RDB$RELATIONS"), QStringLiteral("count(RDB$RELATION_NAME)"),
                                           {}, nullptr, false);
    DadosGerais->setHomologacaoOnly(inteiro(tabelas) == 1);
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter);
    return true;
}

// ---------------------------------------------------------------- login

bool T_Login::Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &, const QString &, int pBaseIndex)
{
    if (!ConexaoBD(pBaseIndex, UsuarioBanco(), SenhaBanco(pBaseIndex)))
        return false;

    TUsuarioVO &usuario = DadosGerais->UsuarioAtual();
    int id = 0;
    bool valido;
    QString nome;
    QString senha;
    if (pTipoPass == TpPassCodigo) {
        QString codigo = usuario.Codigo;
        valido = TOtr_Usuario::ValidaUsuario(nome, senha, codigo, id, pTipo);
    } else {
        nome = usuario.Nome;
        senha = usuario.Senha;
        QString codigo;
        valido = TOtr_Usuario::ValidaUsuario(nome, senha, codigo, id, pTipo);
    }
    if (!valido || TOtr_Usuario::StatusUsuario(id, pTipo) != 0)
        return false;

    usuario.ID = id;
    if (usuario.OldID == 0)
        usuario.OldID = id;
    usuario.Nome = nome;
    usuario.Senha = senha;
    usuario.Tipo = TOtr_Usuario::TipoUsuario(id, pTipo);
    usuario.TipoInt = usuario.Tipo;

    CarregaDadosUsuario();

    TSysCfgLoader *loader = GSysCfgLoader();
    if (AoErroConfiguracao())
        loader->setOnError(AoErroConfiguracao());
    loader->Load(GSysCfg());

    CarregaCores(id);
    GravaUltimoLogin(id, usuario.Nome, usuario.Tipo);

    TPF_Sistema::SetFormatSettingPtBR();
    return true;
}

QString T_Login::SenhaBanco(int pBaseIndex)
{
    const QString senha = entrada(pBaseIndex).Senha;
    return senha.trimmed().isEmpty() ? GetTextoInternoLogin() : senha;
}

void T_Login::AtualizarEsquema(int pBaseIndex)
{
    static QSet<int> atualizadas;
    if (atualizadas.contains(pBaseIndex))
        return;
    const TCfcDatabase &base = entrada(pBaseIndex);
    if (base.Path.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Caminho do banco de dados não informado (DADOS_PATH)."));
    nx::fb::ConnectParams p;
    p.host = base.IP;
    if (!base.IP.contains(QLatin1Char('/')))
        p.port = base.Porta;
    p.database = base.Path;
    p.user = UsuarioBanco();
    p.password = SenhaBanco(pBaseIndex);
    p.role = QString::fromLatin1(nx::schema::kAppRole);
    nx::fb::Attachment attachment(p);
    nx::schema::requireWorkAccess(attachment);
    nx::schema::SchemaUpdater(attachment).upgrade();
    attachment.detach();
    atualizadas.insert(pBaseIndex);
}

bool T_Login::ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord)
{
    const TCfcDatabase &base = entrada(pBDIndex);
    DataBaseIniAlias() = base.Alias;
    bool resultado = TBaseDadosPadrao::BD()->Conectar(base.Porta, base.IP, base.Path, pBDUser, pBDPassWord,
                                                     QString(), QStringLiteral("N"));
    // The postal-code database of the entry, on a server or (without an
    // address) a local file.
    if (resultado && !base.CEPPath.trimmed().isEmpty())
        resultado = TBaseDadosCEP::BD()->Conectar(base.Porta, base.CEPIP, base.CEPPath, pBDUser, pBDPassWord,
                                                  QString(), QStringLiteral("N"));
    if (resultado) {
        if (base.EmpresaDefaultId != 0) {
            DadosGerais->setEmpresaID(base.EmpresaDefaultId);
            DadosGerais->setConfiguracaoOriginalIniEmpresa(base.EmpresaDefaultId);
        } else {
            DadosGerais->setConfiguracaoOriginalIniEmpresa(DadosGerais->EmpresaID());
        }
    }
    return resultado;
}

void T_Login::CarregaDadosUsuario()
{
    TUsuarioVO &usuario = DadosGerais->UsuarioAtual();
    try {
        const QVariantList v = TBaseDadosPadrao::BD()->GetLookup(
            usuario.ID, QStringLiteral("SU.ID"),
            QStringLiteral("SYS_USUARIO SU\rleft join CADASTRO Cad on (Cad.ID = SU.FK_FUNCIONARIO)"),
            QStringList{QStringLiteral("SU.FK_EMPRESA"), QStringLiteral("SU.FK_FUNCIONARIO"),
                        QStringLiteral("Coalesce(Cad.CHK_VENDEDOR,'N')"), QStringLiteral("Cad.TIPO_VENDEDOR"),
                        QStringLiteral("(select first 1 c.ID from SYS_CORES c where c.FK_USUARIO = su.id) as FK_CORES")},
            {}, nullptr, false);
        usuario.Empresa = v.value(0);
        usuario.Funcionario = v.value(1);
        usuario.FuncionarioInt = inteiro(v.value(1));
        usuario.Vendedor = v.value(2).toString() == QLatin1String("S");
        usuario.TipoVendedorInt = inteiro(v.value(3));
        usuario.TipoVendedor = TVendedorTipo(usuario.TipoVendedorInt);
        usuario.CoresID = v.value(4);
    } catch (...) {
        if (usuario.Empresa.isNull() || usuario.Empresa.toInt() == 0)
            usuario.Empresa = DadosGerais->EmpresaID();
        throw;
    }
    if (usuario.Empresa.isNull() || usuario.Empresa.toInt() == 0)
        usuario.Empresa = DadosGerais->EmpresaID();
}

void T_Login::CarregaCores(int)
{
    TUsuarioVO &usuario = DadosGerais->UsuarioAtual();
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(db->GetNewAbsTransaction());
    tr->StartTransaction();
    try {
        auto q = usuario.CoresID.isNull()
                     ? shellsql::Abrir(*tr, QStringLiteral("select first 1 * from SYS_CORES_PARAMETROS"))
                     : shellsql::Abrir(*tr, QStringLiteral("select first 1 * from SYS_CORES where FK_USUARIO = :FK_USUARIO"),
                                       {{QStringLiteral("FK_USUARIO"), usuario.ID}});
        if (!q->Eof()) {
            nx::IniFile tema(nx::Paths::ThemeIniFile());
            const QString secao = QStringLiteral("TEMA");
            try {
                tema.WriteString(secao, QStringLiteral("UTILIZA_TOUCH_NEW"),
                                 LayoutPDVNewTouch() && LayoutPDVNewTouch()() ? QStringLiteral("S") : QStringLiteral("N"));
            } catch (...) {
                nx::logSwallowed("T_Login::CarregaCores");
            }
            auto campo = [&](const char *c) { return q->FieldByName(QString::fromLatin1(c)); };
            const int tipo = campo("TIPO").AsInteger();
            int n = campo("TEMA").AsInteger();
            TCoresSistema &sessao = TemaSessao();
            const auto &temas = TCfg_CoresSistema::Temas();
            if (SuportaDashboard2() && SuportaDashboard2()() && tipo == TSysTheme_Dashboard2) {
                tema.WriteString(secao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
                if (n < 0 || n >= int(temas.size()) || temas[size_t(n)].Tipo != TSysTheme_Dashboard2)
                    n = 13;
                tema.WriteInteger(secao, QStringLiteral("TIPO"), n);
                const TCoresSistema &pronto = temas.at(size_t(n));
                sessao.Tipo = TSysTheme(tipo);
                for (int TCoresSistema::*cor :
                     {&TCoresSistema::CorTitulo, &TCoresSistema::CorFundo, &TCoresSistema::CorBotaoPrincipal,
                      &TCoresSistema::CorBotaoSecundario, &TCoresSistema::CorBotaoOutros,
                      &TCoresSistema::CorBotaoPadrao, &TCoresSistema::CorFont, &TCoresSistema::CorFontTitulo,
                      &TCoresSistema::CorFontSecundaria, &TCoresSistema::CorNotificacao,
                      &TCoresSistema::CorFonteBotaoPrincipal, &TCoresSistema::CorFonteBotaoSecundario,
                      &TCoresSistema::CorFonteBotaoOutros, &TCoresSistema::CorFonteBotaoPadrao, &TCoresSistema::CorCard,
                      &TCoresSistema::CorFonteBotaoPrincipalDesabilitado,
                      &TCoresSistema::CorFonteBotaoSecundarioDesabilitado,
                      &TCoresSistema::CorFonteBotaoOutrosDesabilitado, &TCoresSistema::CorFonteBotaoPadraoDesabilitado,
                      &TCoresSistema::CorReadOnly, &TCoresSistema::CorFontInvertida, &TCoresSistema::CorDestaque,
                      &TCoresSistema::CorFundoEdit, &TCoresSistema::CorFonteTituloDesabilitado,
                      &TCoresSistema::CorFontMenuPrincipal, &TCoresSistema::CorFontLabelDestaque,
                      &TCoresSistema::CorFocoEdit})
                    sessao.*cor = pronto.*cor;
                sessao.FontName = pronto.FontName;
                sessao.ModeloNavegacao = pronto.ModeloNavegacao;
            } else {
                if (n < 0) {
                    tema.WriteInteger(secao, QStringLiteral("TIPO"), 0);
                } else {
                    tema.WriteString(secao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("N"));
                    tema.WriteInteger(secao, QStringLiteral("TIPO"), n);
                }
                sessao.Tipo = TSysTheme_Padrao;
                sessao.ThemaAvancado = campo("NOME_TEMA_AVANCADO").AsString();
                sessao.CorTitulo = campo("COR_TITULO").AsInteger();
                sessao.CorFundo = campo("COR_FUNDO").AsInteger();
                sessao.CorBotaoPrincipal = campo("COR_BOTAO_PRINCIPAL").AsInteger();
                sessao.CorBotaoSecundario = campo("COR_BOTAO_SECUNDARIO").AsInteger();
                sessao.CorBotaoOutros = campo("COR_BOTAO_OUTROS").AsInteger();
                sessao.CorBotaoPadrao = campo("COR_BOTAO_PADRAO").AsInteger();
                sessao.CorFont = campo("COR_FONT").AsInteger();
                sessao.CorFontTitulo = campo("COR_FONT_TITULO").AsInteger();
                sessao.CorFontSecundaria = campo("COR_FONT_SECUNDARIA").AsInteger();
                sessao.CorNotificacao = campo("COR_NOTIFICACAO").AsInteger();
                sessao.FontName = campo("ESTILO_FONT").AsString();
                sessao.Flat = true;
                sessao.ModeloNavegacao = TNavegacao(campo("MODELO_NAVEGACAO").AsInteger());
                sessao.CorCard = 0xFFFFFF;
                sessao.CorDestaque = campo("COR_DESTAQUE").AsInteger();
            }
            const QVariant imagem = campo("IMAGEM_FUNDO").AsVariant();
            if (!imagem.isNull() && !imagem.toByteArray().trimmed().isEmpty()) {
                if (auto *anterior = qobject_cast<TImagemTema *>(sessao.ImagemInicial))
                    anterior->deleteLater();
                sessao.ImagemInicial = TImagemTema::Carregar(imagem.toByteArray(), QCoreApplication::instance());
            }
        }
        q->Close();
        tr->Commit();
    } catch (...) {
        tr->Rollback();
        throw;
    }
}

QString T_Login::ValorVerificacao(const QString &pTexto, int pTipo)
{
    QString digitos;
    for (const QChar c : pTexto)
        digitos += QString::number(c.unicode() & 0xFF);
    digitos += QString::number(pTipo);
    return TPF_Validacao::Modulo11Dig2(digitos);
}

void T_Login::GravaUltimoLogin(int pID, const QString &pNome, int pTipo)
{
    try {
        TBaseDadosPadrao::BD()->ExecuteSQLSegundoPlano(
            nullptr,
            QStringLiteral("UPDATE SYS_USUARIO SET DATA_HORA_ULTIMO_LOGIN = CURRENT_TIMESTAMP, MODULO = :MODULO where id = :ID"),
            {ValorVerificacao(pNome, pTipo), pID});
    } catch (...) {
        nx::logSwallowed("T_Login::GravaUltimoLogin");
    }
}

QString T_Login::UsuarioBanco()
{
    try {
        const QString usuario = TConfiguracaoInstalacao::Ler(QStringLiteral("USUARIO_BANCO")).trimmed();
        if (!usuario.isEmpty())
            return usuario;
    } catch (const TExceptionErroInterno &) {
    }
    return QStringLiteral("SYSDBA");
}
