#include "services/PF_ImagemDBNolvex.h"

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/report/ImageItem.h"
#include "services/PF_ImagemLogo.h"
#include "util/PF_Imagem.h"

#include <memory>

namespace {

TSysCfgGeralDefault &padrao()
{
    return *GSysCfg()->Geral()->CfgDefault();
}

} // namespace

void TPF_ImagemDBNolvex::ImgParametrosToTppImage(nx::report::ImageItem &pImagem, TAbsTransaction *pTrans)
{
    if (!padrao().LogotipoImprimir)
        return;
    QImage logo = pImagem.image();
    TPF_ImagemLogo::GetLogoEmpresa(padrao().EmpresaId, logo, pTrans);
    pImagem.setImage(logo);
}

void TPF_ImagemDBNolvex::ImgParametrosToTppImageBanner(nx::report::ImageItem &pImagem, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = pTrans;
    if (!tr) {
        propria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        tr = propria.get();
    }
    TAbsTransactionGuard nivel(*tr);
    if (padrao().LogotipoImprimir) {
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        q->SQL().setText(QStringLiteral("Select first 1 LOGO_BANNER from parametros"));
        q->Open();
        if (!q->Eof() && !q->Fields(0).IsNull()) {
            QImage banner;
            TPF_Imagem::JPEGLoadFromDB(q->Fields(0).AsBytes(), banner);
            if (!banner.isNull())
                pImagem.setImage(banner);
        }
        q->Close();
    }
    nivel.Commit();
}
