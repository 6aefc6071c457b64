#include "registry/parties/fCad_Regiao.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "lookup/catalog/Catalogo.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/CadastroCodigos.h"
#include "registry/parties/Cad_Regiao.h"
#include "shell/forms/RegistroFormularios.h"

namespace {

[[maybe_unused]] const bool Registrado = (TRegistroFormularios::Registrar(&TfCad_Regiao::staticMetaObject), true);

// NIVEL 1 to 3, shown by name.
constexpr TOpcaoCodigo Niveis[] = {{"1", "Macro Região"}, {"2", "Micro Região"}, {"3", "SubMicro Região"}};

constexpr TPaginaFormulario Paginas[] = {{"Tbs_Principal", "Principal", 2}};
constexpr TCampoFormulario Campos[] = {
    {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
    {.Campo = "NIVEL", .Rotulo = "Nível", .Tipo = TpCmp_Combo, .Itens = "Macro Região|Micro Região|SubMicro Região"},
    {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Extensao = 2},
    {.Campo = "FK_GRUPO_SUPERIOR", .Rotulo = "Região Superior", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_REGIAO", .Rotulo = "", .Tipo = TpCmp_Rotulo},
};

constexpr TFiltroPesquisa Filtros[] = {
    {"Codigo", "Código", TpFlt_Numero},
    {"Descricao", "Descrição"},
    {"Nivel", "Nível", TpFlt_Combo, "Todos|Macro Região|Micro Região|SubMicro Região", 0},
};

constexpr TColunaGrade Colunas[] = {
    {"ID", "Código", 60},
    {"DESCRICAO", "Descrição", 240},
    {"NIVEL_DESCRICAO", "Nível", 110},
    {"SUPERIOR", "Região Superior", 200},
};

constexpr TColunaGrade ColunasInferiores[] = {
    {"ID", "Código", 60},
    {"DESCRICAO", "Descrição", 260},
};

// The named lookup of the parents of each level (index: the child's level).
const char *const ConsultaSuperior[] = {"", "", "TPF_Consulta.RegiaoMacro", "TPF_Consulta.RegiaoMicro"};

} // namespace

QString TCns_Regiao::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select R.ID, R.DESCRICAO, R.NIVEL,\r"
                          "  case R.NIVEL when 1 then 'Macro Região' when 2 then 'Micro Região' "
                          "when 3 then 'SubMicro Região' end NIVEL_DESCRICAO,\r"
                          "  S.DESCRICAO SUPERIOR\r"
                          "from REGIAO R\r"
                          "left join REGIAO S on (S.ID = R.FK_GRUPO_SUPERIOR)")
           + (filtro.isEmpty() ? QString() : QStringLiteral("\rwhere ") + filtro)
           + QStringLiteral("\rorder by R.DESCRICAO, R.ID");
}

QString TCns_Regiao::RetornaFiltro()
{
    FFiltro = {};
    if (ID > 0)
        TPF_DataBase::Filtro(FFiltro, QStringLiteral("R.ID = ") + FFiltro.Parametro(ID));
    if (Nivel > 0)
        TPF_DataBase::Filtro(FFiltro, QStringLiteral("R.NIVEL = ") + FFiltro.Parametro(Nivel));
    if (!Descricao.trimmed().isEmpty())
        TPF_DataBase::FiltraStr(FFiltro, QStringLiteral("R.DESCRICAO"), Descricao.trimmed(), Contem);
    QStringList palavras;
    for (const QString &c : Chaves)
        if (!c.trimmed().isEmpty())
            palavras << QStringLiteral("upper(R.DESCRICAO) like ")
                            + FFiltro.Parametro(QLatin1Char('%') + c.trimmed().toUpper() + QLatin1Char('%'));
    if (!palavras.isEmpty())
        TPF_DataBase::Filtro(FFiltro, QLatin1Char('(') + palavras.join(QStringLiteral(" and ")) + QLatin1Char(')'));
    return FFiltro.Texto;
}

void TCns_Regiao::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Chaves.clear();
    Nivel = 0;
}

void TCns_Regiao::AtribuirParametros(TAbsQuery &pQuery) { FFiltro.AtribuirParametros(pQuery); }

TfCad_Regiao::TfCad_Regiao(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_Regiao"));
    setCaption(QStringLiteral("Cadastro de Regiões"));
    resize(720, 480);
    FRegiao = make<TCad_MacroRegiao>(this);
    FInferiores = make<TCad_Regiao_Niv3>(FRegiao);
    TCadastroCodigos::Ligar(FRegiao->Campo(QStringLiteral("NIVEL")), Niveis);
    DefinirCadastro(FRegiao);
    FConsulta = make<TCns_Regiao>(this);
    DefinirPesquisa(FConsulta, Filtros, Colunas);
    MontarPaginas(Paginas, Campos);
    AdicionarDetalhe(0, FInferiores, ColunasInferiores, QStringLiteral("Grd_Inferiores"));

    // A new region is a macro region until the user says otherwise; the
    // rows below a region are one level down.
    TAbsDtSet *d = FRegiao->DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        FRegiao->Campo(QStringLiteral("NIVEL"))->setAsInteger(1);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        const int nivel = FRegiao->Campo(QStringLiteral("NIVEL"))->AsInteger();
        nx::db::Field *superior = FRegiao->Campo(QStringLiteral("FK_GRUPO_SUPERIOR"));
        if (nivel == 1)
            superior->Clear();
        else if (superior->IsNull()) {
            superior->FocusControl();
            throw TExceptionValidacao(QStringLiteral("Informe a Região Superior!"));
        }
    };
    TAbsDtSet *inf = FInferiores->DtSet();
    inf->OnNewRecord = [this, anterior = inf->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        const int nivel = FRegiao->Campo(QStringLiteral("NIVEL"))->AsInteger();
        if (nivel > 0 && nivel < 3)
            FInferiores->Campo(QStringLiteral("NIVEL"))->setAsInteger(nivel + 1);
    };
    if (auto *edit = qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("FK_GRUPO_SUPERIOR"))))
        edit->Button()->OnButtonClick = [this](QObject *) { EscolherSuperior(); };
}

void TfCad_Regiao::EscolherSuperior()
{
    if (!EmEdicao())
        return;
    const int nivel = FRegiao->Campo(QStringLiteral("NIVEL"))->AsInteger();
    if (nivel < 2 || nivel > 3)
        return;
    const int id = TCatalogo::Inteiro(QString::fromLatin1(ConsultaSuperior[nivel]),
                                      TLookupCondicao(QStringLiteral("NIVEL = %1").arg(nivel - 1)));
    if (id != 0)
        FRegiao->Campo(QStringLiteral("FK_GRUPO_SUPERIOR"))->setAsInteger(id);
}

void TfCad_Regiao::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (pModo == TMdPsq_Simplificada) {
        FConsulta->Chaves = Pesquisa()->ChavesConsulta();
        return;
    }
    FConsulta->ID = Pesquisa()->TextoFiltro(QStringLiteral("Codigo")).toInt();
    FConsulta->Descricao = Pesquisa()->TextoFiltro(QStringLiteral("Descricao"));
    FConsulta->Nivel = Pesquisa()->IndiceFiltro(QStringLiteral("Nivel"));
}
