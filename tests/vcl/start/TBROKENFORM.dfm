object BrokenForm: TBrokenForm
  Caption = 'Broken'
  object Edit1: TEdit
    Colour = clBtnFace
  end
end
