#include "registry/parties/Cad_Contabilidade.h"

#include "platform/db/Field.h"

void TCad_Contabilidade::FieldOnChange(nx::db::Field *Sender)
{
    TCad_Cadastro::FieldOnChange(Sender);
    if (Sender->FieldName().compare(QLatin1String("RAZAO_SOCIAL"), Qt::CaseInsensitive) == 0 && !Sender->IsNull()
        && !Sender->AsString().isEmpty())
        Campo(QStringLiteral("FANTASIA"))->setAsString(Sender->AsString());
}

void TCad_Contabilidade::DataSetNewRecord(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetNewRecord(DataSet);
    Campo(QStringLiteral("CHK_CONTABILIDADE"))->setAsString(QStringLiteral("S"));
}

void TCad_Contabilidade::DataSetBeforePost(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetBeforePost(DataSet);
    Campo(QStringLiteral("CHK_CONTABILIDADE"))->setAsString(QStringLiteral("S"));
}

void TCns_Contabilidade::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    Fone.clear();
    TipoFone = FoneFixo;
    Endereco.clear();
}

void TCns_Contabilidade::MontaFiltro(TSQLFiltro &pFiltro)
{
    TCns_Cadastro::MontaFiltro(pFiltro);
    TPF_DataBase::Filtro(pFiltro, QStringLiteral("Cad.CHK_CONTABILIDADE = 'S'"));
    const auto contem = [&pFiltro](const QString &pValor) {
        return pFiltro.Parametro(QLatin1Char('%') + pValor + QLatin1Char('%'));
    };
    if (!Fone.isEmpty()) {
        if (TipoFone == FoneCelular) {
            TPF_DataBase::Filtro(pFiltro, QStringLiteral("CadEnd.CELULAR LIKE ") + contem(Fone));
        } else {
            TPF_DataBase::Filtro(pFiltro, QStringLiteral("(CadEnd.FONE LIKE %1 or CadEnd.FONE_OUTRO LIKE %2 or CadEnd.FAX "
                                                         "LIKE %3)")
                                              .arg(contem(Fone), contem(Fone), contem(Fone)));
        }
    }
    if (!Endereco.isEmpty())
        TPF_DataBase::Filtro(pFiltro, QStringLiteral("CadEnd.LOGRADOURO LIKE ") + contem(Endereco));
}
