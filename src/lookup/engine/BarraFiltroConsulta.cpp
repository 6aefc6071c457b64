#include "lookup/engine/BarraFiltroConsulta.h"

#include "common/Constante.h"
#include "platform/widgets/Edits.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace {

const QString kMascaraData = QStringLiteral("99/99/9999;1; ");

bool cnpjAlfanumerico(const QString &pMascara)
{
    return pMascara == QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ") || pMascara == QStringLiteral("!AA.AAA.AAA/AAAA-AA;0;");
}

} // namespace

TBarraFiltroConsulta::TBarraFiltroConsulta(QWidget *pPai, const QString &pRotuloPeriodoInicial,
                                           const QString &pRotuloPeriodoFinal)
    : QWidget(pPai)
{
    setObjectName(QStringLiteral("Panel"));
    auto *barra = new QHBoxLayout(this);
    auto rotulo = [this, barra](const QString &t) {
        auto *l = new QLabel(t, this);
        barra->addWidget(l);
        return l;
    };
    auto nomeado = [barra](auto *w, const char *nome, int esticar = 0) {
        w->setObjectName(QLatin1String(nome));
        barra->addWidget(w, esticar);
        return w;
    };
    rotulo(QStringLiteral("Filtrar por:"));
    CmbBox_FiltrarPor = nomeado(new QComboBox(this), "CmbBox_FiltrarPor");
    Lbl_TextTipo = rotulo(QStringLiteral("Tipo de Filtro:"));
    CmbBox_TextTipo = nomeado(new QComboBox(this), "CmbBox_TextTipo");
    Lbl_ValorCampo = rotulo(QStringLiteral("Valor do Campo:"));
    Ed_TextValorCampo = nomeado(new nx::widgets::Edit(this), "Ed_TextValorCampo", 1);
    Ed_TextValorCampo->setCharCase(nx::widgets::ecUpperCase);
    NumEd_IntValorCampo = nomeado(new nx::widgets::Edit(this), "NumEd_IntValorCampo", 1);
    Lbl_DtIni = rotulo(pRotuloPeriodoInicial);
    MskEd_DtIni = nomeado(new nx::widgets::MaskEdit(this), "MskEd_DtIni");
    Lbl_DtFim = rotulo(pRotuloPeriodoFinal);
    MskEd_DtFim = nomeado(new nx::widgets::MaskEdit(this), "MskEd_DtFim");
    MskEd_FiltroComMascara = nomeado(new nx::widgets::MaskEdit(this), "MskEd_FiltroComMascara", 1);
    for (nx::widgets::MaskEdit *d : {MskEd_DtIni, MskEd_DtFim}) {
        d->setEditMask(kMascaraData);
        d->setProperty("Tag", -999);
        connect(d, &QLineEdit::editingFinished, this,
                TExcecaoAplicacao::Protegido(d, [d] { TPF_Interface::ExitDateValid(d); }));
    }
    for (QWidget *valor : EditsDeValor())
        valor->setMinimumWidth(160);
    Ed_TextValorCampo->installEventFilter(this);
    NumEd_IntValorCampo->installEventFilter(this);
}

void TBarraFiltroConsulta::Preencher(const TDialogoConsulta &pDialogo)
{
    const QSignalBlocker bloqueio(CmbBox_FiltrarPor);
    CmbBox_FiltrarPor->clear();
    for (const TConsultaFiltro &f : pDialogo.vFiltros)
        CmbBox_FiltrarPor->addItem(f.Descricao);
    if (CmbBox_FiltrarPor->count() > 0)
        CmbBox_FiltrarPor->setCurrentIndex(0);
}

int TBarraFiltroConsulta::Indice() const { return CmbBox_FiltrarPor->currentIndex(); }

TFiltroTipo TBarraFiltroConsulta::TipoAtual(const TDialogoConsulta &pDialogo) const
{
    const int i = Indice();
    return i >= 0 && i < pDialogo.vFiltros.size() ? pDialogo.vFiltros[i].TipoFiltro : TpFltr_Texto;
}

void TBarraFiltroConsulta::AplicarEscolha(const TDialogoConsulta &pDialogo,
                                          const std::function<int(const TConsultaFiltro &)> &pModo,
                                          const std::function<QString(const TConsultaFiltro &)> &pLembrado)
{
    const int i = Indice();
    if (i < 0 || i >= pDialogo.vFiltros.size())
        return;
    const TConsultaFiltro &f = pDialogo.vFiltros[i];
    const TFiltroTipo t = f.TipoFiltro;
    FTipo = t;
    const bool texto = t == TpFltr_Texto;
    const bool opcoes = t == TpFltr_Dictionary;
    const bool numero = t == TpFltr_Inteiro || t == TpFltr_Numero;
    const bool mascara = t == TpFltr_ComMascara || t == TpFltr_ComMascaraComposto;
    const bool periodo = t == TpFltr_DataPeriodo;
    Lbl_TextTipo->setVisible(texto || opcoes);
    Lbl_TextTipo->setText(opcoes ? QStringLiteral("Opções:") : QStringLiteral("Tipo de Filtro:"));
    CmbBox_TextTipo->setVisible(texto || opcoes);
    Ed_TextValorCampo->setVisible(texto || t == TpFltr_TextoComposto);
    NumEd_IntValorCampo->setVisible(numero);
    Lbl_ValorCampo->setVisible(texto || numero || t == TpFltr_TextoComposto);
    for (QWidget *w : {static_cast<QWidget *>(Lbl_DtIni), static_cast<QWidget *>(Lbl_DtFim),
                       static_cast<QWidget *>(MskEd_DtIni), static_cast<QWidget *>(MskEd_DtFim)})
        w->setVisible(periodo);
    MskEd_FiltroComMascara->setVisible(mascara);
    if (mascara) {
        MskEd_FiltroComMascara->setEditMask(f.Mascara);
        MskEd_FiltroComMascara->setCharCase(cnpjAlfanumerico(f.Mascara) ? nx::widgets::ecUpperCase
                                                                        : nx::widgets::ecNormal);
    }

    const QSignalBlocker bloqueio(CmbBox_TextTipo);
    CmbBox_TextTipo->clear();
    if (texto) {
        CmbBox_TextTipo->addItems(CaptionStringFiltro);
        CmbBox_TextTipo->setCurrentIndex(pModo(f));
    } else if (opcoes) {
        for (const TPopulaCmbBox &o : pDialogo.Opcoes(f))
            CmbBox_TextTipo->addItem(o.DescricaoCmbBox);
        CmbBox_TextTipo->setCurrentIndex(pDialogo.OpcaoPadrao(f));
    }
    if (!pDialogo.FFiltroPadraoIni)
        return;
    if (texto || t == TpFltr_TextoComposto)
        Ed_TextValorCampo->setText(pLembrado(f));
    else if (t == TpFltr_Inteiro)
        NumEd_IntValorCampo->setText(pLembrado(f));
}

void TBarraFiltroConsulta::Limpar()
{
    for (QLineEdit *e : {static_cast<QLineEdit *>(Ed_TextValorCampo), static_cast<QLineEdit *>(NumEd_IntValorCampo),
                         static_cast<QLineEdit *>(MskEd_DtIni), static_cast<QLineEdit *>(MskEd_DtFim),
                         static_cast<QLineEdit *>(MskEd_FiltroComMascara)})
        e->clear();
}

TDialogoConsulta::TValores TBarraFiltroConsulta::Valores() const
{
    TDialogoConsulta::TValores v;
    v.Texto = Ed_TextValorCampo->text();
    v.Modo = CmbBox_TextTipo->currentIndex();
    v.Numero = NumEd_IntValorCampo->text();
    v.DataIni = MskEd_DtIni->Text();
    v.DataFim = MskEd_DtFim->Text();
    v.Mascara = MskEd_FiltroComMascara->Text();
    v.Opcao = CmbBox_TextTipo->currentText();
    return v;
}

QList<QWidget *> TBarraFiltroConsulta::EditsDeValor() const
{
    return {Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni, MskEd_FiltroComMascara};
}

bool TBarraFiltroConsulta::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->text().size() != 1 || !k->text().at(0).isPrint())
        return false;
    const QChar original = k->text().at(0);
    QChar c = original;
    if (FTipo == TpFltr_Inteiro)
        TPF_Interface::KeyPressNumeric(watched, c);
    else if (FTipo == TpFltr_Numero && !c.isDigit()) {
        TPF_Interface::KeyPressDecimal(watched, c);
        if (c != QLocale(QLocale::Portuguese, QLocale::Brazil).decimalPoint().at(0))
            c = QChar();
    } else {
        return false;
    }
    if (c == original)
        return false;
    if (!c.isNull())
        static_cast<QLineEdit *>(watched)->insert(QString(c));
    return true;
}
