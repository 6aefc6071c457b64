#include "ui/forms/CamposFormulario.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PF_Interface.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const char *const PropriedadeLinha = "nxLinhaCampos";
const char *const PropriedadeColuna = "nxColunaCampos";
const char *const PropriedadeColunas = "nxColunasCampos";
const QString MascaraData = QStringLiteral("99/99/9999;1; ");

QString prefixo(TTipoCampo pTipo)
{
    switch (pTipo) {
    case TpCmp_Edit: return QStringLiteral("DBEd_");
    case TpCmp_Memo: return QStringLiteral("DBMm_");
    case TpCmp_Combo: return QStringLiteral("DBCmb_");
    case TpCmp_Check: return QStringLiteral("DBChk_");
    case TpCmp_Data: return QStringLiteral("DBDt_");
    case TpCmp_Lookup: return QStringLiteral("DBBtEd_");
    case TpCmp_Rotulo: return QStringLiteral("DBLbl_");
    case TpCmp_Imagem: return QStringLiteral("DBImg_");
    }
    return QStringLiteral("DB_");
}

QWidget *criarControle(const TCampoFormulario &c, QWidget *pPai)
{
    using namespace nx::widgets;
    switch (c.Tipo) {
    case TpCmp_Memo: {
        auto *m = new DBMemo(pPai);
        m->setMinimumHeight(60);
        return m;
    }
    case TpCmp_Combo: {
        auto *cb = new DBComboBox(pPai);
        cb->setItems(TMontadorCampos::Lista(c.Itens));
        return cb;
    }
    case TpCmp_Check: {
        auto *ck = new DBCheckBox(pPai);
        ck->setText(QString::fromUtf8(c.Rotulo));
        const QStringList valores = TMontadorCampos::Lista(c.Itens);
        if (valores.size() == 2) {
            ck->setValueChecked(valores[0]);
            ck->setValueUnchecked(valores[1]);
        }
        return ck;
    }
    case TpCmp_Lookup: return new DBButtonEdit(pPai);
    case TpCmp_Rotulo: return new DBLabel(pPai);
    case TpCmp_Imagem: {
        auto *img = new DBImage(pPai);
        img->setMinimumSize(120, 90);
        return img;
    }
    case TpCmp_Edit:
    case TpCmp_Data: break;
    }
    auto *e = new DBEdit(pPai);
    if (*c.Mascara)
        e->setEditMask(QString::fromUtf8(c.Mascara));
    return e;
}

} // namespace

QStringList TMontadorCampos::Lista(const char *pItens)
{
    const QString texto = QString::fromUtf8(pItens);
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('|'));
}

QWidget *TMontadorCampos::CriarPagina(const TPaginaFormulario &pPagina, QWidget *pPai)
{
    auto *pagina = new nx::widgets::TabSheet(pPai);
    pagina->setObjectName(QString::fromLatin1(pPagina.Nome));
    pagina->setProperty(PropriedadeColunas, qMax(1, pPagina.Colunas));
    auto *vertical = new QVBoxLayout(pagina);
    auto *grade = new QGridLayout;
    grade->setObjectName(QStringLiteral("Lyt_Campos"));
    for (int i = 0; i < qMax(1, pPagina.Colunas); ++i)
        grade->setColumnStretch(2 * i + 1, 1);
    vertical->addLayout(grade);
    return pagina;
}

QGridLayout *TMontadorCampos::GradeCampos(QWidget *pPagina)
{
    return pPagina ? pPagina->findChild<QGridLayout *>(QStringLiteral("Lyt_Campos")) : nullptr;
}

QList<TCampoMontado> TMontadorCampos::Montar(std::span<const TCampoFormulario> pCampos,
                                             const QList<QWidget *> &pPaginas, nx::db::DataSource *pFonte)
{
    QList<TCampoMontado> montados;
    for (const TCampoFormulario &c : pCampos) {
        QWidget *pagina = pPaginas.value(c.Pagina);
        QGridLayout *grade = GradeCampos(pagina);
        if (!grade)
            continue;
        const int colunas = pagina->property(PropriedadeColunas).toInt();
        int linha = pagina->property(PropriedadeLinha).toInt();
        int coluna = pagina->property(PropriedadeColuna).toInt();
        const int extensao = qBound(1, c.Extensao, colunas);
        if (coluna + extensao > colunas) {
            ++linha;
            coluna = 0;
        }
        const QString campo = QString::fromLatin1(c.Campo);
        TCampoMontado m;
        m.Definicao = &c;
        m.Controle = criarControle(c, pagina);
        m.Controle->setObjectName(*c.Nome ? QString::fromLatin1(c.Nome) : prefixo(c.Tipo) + campo);
        if (*c.Rotulo && c.Tipo != TpCmp_Check) {
            auto *rotulo = new nx::widgets::Label(QString::fromUtf8(c.Rotulo), pagina);
            rotulo->setObjectName(QStringLiteral("Lbl_") + campo);
            rotulo->setBuddy(m.Controle);
            m.Rotulo = rotulo;
            grade->addWidget(rotulo, linha, 2 * coluna, Qt::AlignRight | Qt::AlignVCenter);
        }
        grade->addWidget(m.Controle, linha, 2 * coluna + 1, 1, 2 * extensao - 1);
        if (c.Tipo == TpCmp_Data && pFonte && pFonte->DataSet())
            if (nx::db::Field *f = pFonte->DataSet()->FindField(campo); f && f->EditMask().isEmpty())
                f->setEditMask(MascaraData);
        if (pFonte)
            TPF_Interface::SetField(pFonte, {campo}, m.Controle);
        coluna += extensao;
        if (coluna >= colunas) {
            ++linha;
            coluna = 0;
        }
        pagina->setProperty(PropriedadeLinha, linha);
        pagina->setProperty(PropriedadeColuna, coluna);
        montados << m;
    }
    return montados;
}

nx::widgets::DBGrid *TMontadorCampos::MontarGrade(std::span<const TColunaGrade> pColunas, nx::db::DataSource *pFonte,
                                                  QWidget *pPai, const QString &pNome)
{
    auto *grade = new nx::widgets::DBGrid(pPai);
    grade->setObjectName(pNome);
    QStringList campos;
    for (const TColunaGrade &c : pColunas) {
        grade->AddColumn(QString::fromUtf8(c.Titulo), c.Largura);
        campos << QString::fromLatin1(c.Campo);
    }
    if (pFonte) {
        TPF_Interface::SetField(pFonte, campos, grade);
    } else {
        for (int i = 0; i < grade->ColumnCount(); ++i)
            grade->Columns(i).FieldName = campos[i];
        grade->RefreshColumns();
    }
    return grade;
}
