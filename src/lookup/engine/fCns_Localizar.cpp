#include "lookup/engine/fCns_Localizar.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

// ---------------------------------------------------------------- field kinds

bool T_LocalizarUtils::IsDateField(nx::db::FieldType pType)
{
    return pType == nx::db::ftDate || pType == nx::db::ftTime || pType == nx::db::ftDateTime;
}

bool T_LocalizarUtils::IsDecimalField(nx::db::FieldType pType)
{
    return pType == nx::db::ftFloat || pType == nx::db::ftCurrency || pType == nx::db::ftBCD;
}

bool T_LocalizarUtils::IsIntegerField(nx::db::FieldType pType)
{
    return pType == nx::db::ftInteger || pType == nx::db::ftLargeint;
}

bool T_LocalizarUtils::IsStringField(nx::db::FieldType pType)
{
    return pType == nx::db::ftString || pType == nx::db::ftMemo;
}

QString T_LocalizarUtils::GetDateMask(const nx::db::Field *pField)
{
    if (!pField->EditMask().isEmpty())
        return pField->EditMask();
    switch (pField->DataType()) {
    case nx::db::ftDateTime: return QStringLiteral("99/99/9999 99:99:99");
    case nx::db::ftDate: return QStringLiteral("99/99/9999");
    case nx::db::ftTime: return QStringLiteral("!90:00");
    default: return {};
    }
}

// ---------------------------------------------------------------- dialog

namespace {

[[noreturn]] void naoMapeado() { throw TExceptionErroInterno(QStringLiteral("Tipo do campo não mapeado!")); }

// A date (and time) typed with the mask's literals.
QDateTime dataHora(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy"),
                                   QStringLiteral("dd/MM/yy"), QStringLiteral("HH:mm")}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

TfCns_Localizar::TfCns_Localizar(QWidget *pOwner, const QList<TFieldInfo> &pFields, const QString &pColunaSelecionada,
                                 TStringFiltro pFiltro, bool pConsultaPaginada)
    : TModal(pOwner), FCampos(pFields), FSetaColuna(pColunaSelecionada), FSetaFiltro(pFiltro),
      FConsultaPaginada(pConsultaPaginada)
{
    setObjectName(QStringLiteral("fCns_Localizar"));
    setWindowTitle(QStringLiteral("Localizar"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *coluna = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    coluna->addLayout(linha);
    linha->addWidget(new QLabel(QStringLiteral("Campo:"), this));
    CmbBox_FiltrarPor = new QComboBox(this);
    CmbBox_FiltrarPor->setObjectName(QStringLiteral("CmbBox_FiltrarPor"));
    linha->addWidget(CmbBox_FiltrarPor);
    Lbl_TipoPesquisa = new QLabel(QStringLiteral("Tipo de Pesquisa:"), this);
    linha->addWidget(Lbl_TipoPesquisa);
    CmbBox_TextTipo = new QComboBox(this);
    CmbBox_TextTipo->setObjectName(QStringLiteral("CmbBox_TextTipo"));
    linha->addWidget(CmbBox_TextTipo);
    Lbl_Valor = new QLabel(QStringLiteral("Valor:"), this);
    linha->addWidget(Lbl_Valor);
    Ed_TextValorCampo = new nx::widgets::Edit(this);
    Ed_TextValorCampo->setObjectName(QStringLiteral("Ed_TextValorCampo"));
    Ed_TextValorCampo->setCharCase(nx::widgets::ecUpperCase);
    linha->addWidget(Ed_TextValorCampo, 1);
    NumEd_IntValorCampo = new nx::widgets::Edit(this);
    NumEd_IntValorCampo->setObjectName(QStringLiteral("NumEd_IntValorCampo"));
    NumEd_IntValorCampo->installEventFilter(this);
    linha->addWidget(NumEd_IntValorCampo, 1);
    MskEd_FiltroComMascara = new nx::widgets::MaskEdit(this);
    MskEd_FiltroComMascara->setObjectName(QStringLiteral("MskEd_FiltroComMascara"));
    linha->addWidget(MskEd_FiltroComMascara, 1);
    Btn_Localizar = new QPushButton(QStringLiteral("Localizar"), this);
    Btn_Localizar->setObjectName(QStringLiteral("Btn_Localizar"));
    linha->addWidget(Btn_Localizar);
    Btn_Proximo = new QPushButton(QString(QChar(0xF105)), this);
    Btn_Proximo->setObjectName(QStringLiteral("Btn_Proximo"));
    Btn_Proximo->setToolTip(QStringLiteral("Localizar Próximo [F8]"));
    Btn_Proximo->setFont(QFont(QStringLiteral("Font Awesome 5 Pro Solid")));
    linha->addWidget(Btn_Proximo);
    Lbl_AvisoPaginacao = new QLabel(this);
    Lbl_AvisoPaginacao->setObjectName(QStringLiteral("Lbl_AvisoPaginacao"));
    QFont negrito = Lbl_AvisoPaginacao->font();
    negrito.setBold(true);
    Lbl_AvisoPaginacao->setFont(negrito);
    Lbl_AvisoPaginacao->hide();
    coluna->addWidget(Lbl_AvisoPaginacao);

    for (const TFieldInfo &f : FCampos)
        CmbBox_FiltrarPor->addItem(f.Caption);
    if (!FSetaColuna.isEmpty())
        for (int i = 0; i < CmbBox_FiltrarPor->count(); ++i)
            if (CmbBox_FiltrarPor->itemText(i) == FSetaColuna)
                CmbBox_FiltrarPor->setCurrentIndex(i);
    CmbBox_TextTipo->addItems(CaptionStringFiltro);
    CmbBox_TextTipo->setCurrentIndex(int(FSetaFiltro));

    connect(CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this,
            TExcecaoAplicacao::Protegido(this, [this] { CmbBox_FiltrarPorChange(); }));
    connect(Btn_Localizar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_LocalizarClick(); }));
    connect(Btn_Proximo, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_ProximoClick(); }));
    connect(MskEd_FiltroComMascara, &QLineEdit::editingFinished, this, TExcecaoAplicacao::Protegido(this, [this] {
                const QString t = MskEd_FiltroComMascara->Text();
                if (t.indexOf(u'/') > 0 && t.contains(QRegularExpression(QStringLiteral("\\d")))
                    && !dataHora(t).isValid())
                    throw TExceptionValidacao(QStringLiteral("Data Inválida!"));
            }));
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            Btn_Localizar->click();
        } else if (Key == Qt::Key_F8) {
            Key = 0;
            Btn_Proximo->click();
        }
    };
    TPF_Interface::SetupInterface(this);
}

const TFieldInfo *TfCns_Localizar::Atual() const
{
    return FAtual >= 0 && FAtual < FCampos.size() ? &FCampos[FAtual] : nullptr;
}

void TfCns_Localizar::FormShow(QObject *Sender)
{
    Lbl_AvisoPaginacao->setVisible(FConsultaPaginada);
    if (FConsultaPaginada)
        Lbl_AvisoPaginacao->setText(QStringLiteral(
            "Dica: a busca utiliza os registros já carregados. Ao navegar pela lista, novos registros ficam "
            "disponíveis para pesquisa."));
    Ed_TextValorCampo->clear();
    NumEd_IntValorCampo->clear();
    MskEd_FiltroComMascara->clear();
    CmbBox_FiltrarPorChange();
    TModal::FormShow(Sender);
}

void TfCns_Localizar::CmbBox_FiltrarPorChange()
{
    const QString escolhido = CmbBox_FiltrarPor->currentText();
    int i = 0;
    while (i < FCampos.size() && FCampos[i].Caption != escolhido)
        ++i;
    if (i == FCampos.size())
        return;
    FAtual = i;
    const nx::db::FieldType t = FCampos[i].DataType;
    const bool numero = T_LocalizarUtils::IsIntegerField(t) || T_LocalizarUtils::IsDecimalField(t);
    const bool texto = T_LocalizarUtils::IsStringField(t);
    const bool data = T_LocalizarUtils::IsDateField(t);
    if (!numero && !texto && !data)
        naoMapeado();
    NumEd_IntValorCampo->setVisible(numero);
    Ed_TextValorCampo->setVisible(texto);
    CmbBox_TextTipo->setVisible(texto);
    Lbl_Valor->setVisible(texto);
    MskEd_FiltroComMascara->setVisible(data);
    Lbl_TipoPesquisa->setText(texto ? QStringLiteral("Tipo de Pesquisa:") : QStringLiteral("Valor:"));
    if (data)
        MskEd_FiltroComMascara->setEditMask(FCampos[i].Mascara);
    QWidget *valor = numero ? static_cast<QWidget *>(NumEd_IntValorCampo)
                   : texto  ? static_cast<QWidget *>(Ed_TextValorCampo)
                            : static_cast<QWidget *>(MskEd_FiltroComMascara);
    valor->setFocus();
}

void TfCns_Localizar::MontarResultado()
{
    const TFieldInfo *f = Atual();
    if (!f)
        naoMapeado();
    const nx::db::FieldType t = f->DataType;
    if (T_LocalizarUtils::IsIntegerField(t) || T_LocalizarUtils::IsDecimalField(t)) {
        FResultado.Texto = NumEd_IntValorCampo->text();
    } else if (T_LocalizarUtils::IsStringField(t)) {
        FResultado.Texto = Ed_TextValorCampo->text();
    } else if (T_LocalizarUtils::IsDateField(t)) {
        if (!dataHora(MskEd_FiltroComMascara->Text()).isValid())
            throw TExceptionValidacao(QStringLiteral("Data Inválida!"));
        FResultado.Texto = MskEd_FiltroComMascara->Text();
    } else {
        naoMapeado();
    }
    FResultado.Campo = f->FieldName;
    FResultado.Modo = CmbBox_TextTipo->isVisibleTo(this) ? TStringFiltro(qMax(0, CmbBox_TextTipo->currentIndex()))
                                                         : IgualA;
    FResultado.Tipo = t;
}

void TfCns_Localizar::Btn_LocalizarClick()
{
    MontarResultado();
    done(1);
}

void TfCns_Localizar::Btn_ProximoClick()
{
    MontarResultado();
    if (OnProximo)
        OnProximo(this, FResultado);
}

bool TfCns_Localizar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEd_IntValorCampo && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const TFieldInfo *f = Atual();
        if (f && k->text().size() == 1 && k->text().at(0).isPrint()) {
            QChar c = k->text().at(0);
            if (T_LocalizarUtils::IsIntegerField(f->DataType))
                TPF_Interface::KeyPressNumeric(watched, c);
            else if (c != u'.')
                TPF_Interface::KeyPressFloat(watched, c);
            if (c.isNull())
                return true;
        }
    }
    return TModal::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the grid link

QString T_LinkSearchGridDB::Secao(nx::widgets::DBGrid *pGrid)
{
    const QWidget *form = pGrid->window();
    return QString::fromLatin1(form->metaObject()->className()) + pGrid->objectName();
}

QList<TFieldInfo> T_LinkSearchGridDB::Campos(nx::widgets::DBGrid *pGrid)
{
    QList<TFieldInfo> r;
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        nx::widgets::Column &c = pGrid->Columns(i);
        nx::db::Field *f = c.Field();
        if (!c.Visible || !f)
            continue;
        r << TFieldInfo{f->FieldName(), c.Title.Caption.isEmpty() ? f->FieldName() : c.Title.Caption, f->DataType(),
                        T_LocalizarUtils::GetDateMask(f)};
    }
    return r;
}

namespace {

bool confere(nx::db::Field *pCampo, const TResultLoc &pRequisicao)
{
    if (pCampo->IsNull())
        return false;
    const QString procurado = pRequisicao.Texto.toString().trimmed();
    if (T_LocalizarUtils::IsStringField(pRequisicao.Tipo)) {
        const QString valor = pCampo->AsString().toUpper();
        const QString alvo = procurado.toUpper();
        switch (pRequisicao.Modo) {
        case Contem: return valor.contains(alvo);
        case IniciaCom: return valor.startsWith(alvo);
        case TerminaCom: return valor.endsWith(alvo);
        case IgualA: return valor == alvo;
        }
    }
    if (T_LocalizarUtils::IsIntegerField(pRequisicao.Tipo) || T_LocalizarUtils::IsDecimalField(pRequisicao.Tipo)) {
        bool ok = false;
        const double n = QString(procurado).remove(u'.').replace(u',', u'.').toDouble(&ok);
        return ok && qFuzzyCompare(1 + pCampo->AsFloat(), 1 + n);
    }
    if (T_LocalizarUtils::IsDateField(pRequisicao.Tipo)) {
        const QDateTime d = dataHora(procurado);
        if (pRequisicao.Tipo == nx::db::ftDate)
            return pCampo->AsDateTime().date() == d.date();
        if (pRequisicao.Tipo == nx::db::ftTime)
            return pCampo->AsDateTime().time().toString(QStringLiteral("HH:mm")) == d.time().toString(QStringLiteral("HH:mm"));
        return pCampo->AsDateTime() == d;
    }
    return false;
}

} // namespace

bool T_LinkSearchGridDB::Localizar(nx::db::DataSet *pDataSet, const TResultLoc &pRequisicao, bool pProximo)
{
    if (!pDataSet || !pDataSet->Active() || pDataSet->IsEmpty())
        return false;
    nx::db::Field *campo = pDataSet->FieldByName(pRequisicao.Campo);
    const int inicio = pProximo ? pDataSet->RecNo() + 1 : 1;
    const int total = pDataSet->RecordCount();
    const int original = pDataSet->RecNo();
    const nx::db::DisabledControlsGuard semControles(*pDataSet);
    for (int n = inicio; n <= total; ++n) {
        pDataSet->setRecNo(n);
        if (confere(campo, pRequisicao))
            return true;
    }
    pDataSet->setRecNo(original);
    return false;
}

void T_LinkSearchGridDB::Executar(nx::widgets::DBGrid *pGrid)
{
    nx::db::DataSet *ds = pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    if (!ds)
        return;
    nx::IniFile ini(nx::Paths::Join(nx::Paths::ProgramFolder(), QStringLiteral("GraphicsSchemas.ini")));
    const QString secao = Secao(pGrid);
    const QString coluna = ini.ReadString(secao, QStringLiteral("LOCALIZAR_CAMPO"));
    const int modo = qBound(0, ini.ReadInteger(secao, QStringLiteral("LOCALIZAR_MODO"), int(Contem)), 3);
    TfCns_Localizar dialogo(pGrid->window(), Campos(pGrid), coluna, TStringFiltro(modo), dynamic_cast<TAbsDataSetPaginado *>(ds) != nullptr);
    const auto procurar = [ds, pGrid](const TResultLoc &r, bool pProximo) {
        Localizar(ds, r, pProximo);
        pGrid->setFocus();
    };
    dialogo.OnProximo = [procurar](QObject *, TResultLoc &r) { procurar(r, true); };
    if (dialogo.ShowModal() != 1)
        return;
    const TResultLoc &r = dialogo.Resultado();
    ini.WriteString(secao, QStringLiteral("LOCALIZAR_CAMPO"), dialogo.CmbBox_FiltrarPor->currentText());
    ini.WriteInteger(secao, QStringLiteral("LOCALIZAR_MODO"), int(r.Modo));
    procurar(r, false);
}
